/*
 * Parses CSS selector text into Selector values. parseSelectorList splits a list at top-level
 * commas and parses each part with a SelectorParser. That parser reads compounds and combinators
 * left to right and adds up specificity as it goes. The arguments of :is(), :where() and :not()
 * are split the same way and parsed by nested parsers that share one too-deep flag. Anything the
 * parser does not know fails the selector, except inside :is() and :where(). Pseudo-classes a
 * static file is never in parse to Never, and An+B parses to an NthIndex that matches() tests.
 */
#include "svg/SvgSelector.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "svg/SvgNumbers.h"
#include "text/Utf.h"

namespace vyn::host::svg {

// True when position = a·n + b for some n ≥ 0. Example: odd is a = 2, b = 1; position 5 gives
// steps 4, divisible with quotient 2. For -n+3, position 2 gives quotient 1, a match, but position
// 4 gives -1, none.
bool NthIndex::matches(std::int64_t position) const {
    // With a = 0 only position b matches, so the division below never sees a zero divisor.
    if (a == 0) return position == b;
    const std::int64_t steps = position - b;
    return steps % a == 0 && steps / a >= 0;
}

namespace {

// Numbers past this are clamped: no document has that many siblings.
constexpr std::int64_t kMaxNth = 1'000'000'000;

bool isNameStart(char c) {
    // Bytes from 0x80 up count as name characters, so UTF-8 letters pass byte by byte without
    // decoding.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c) || c == '-'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char32_t hexValue(char c) {
    // c | 0x20 lowercases an ASCII letter, so 'B' and 'b' both give 11.
    return static_cast<char32_t>(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return lowerAscii(c); });
    return out;
}

struct Specificity {
    unsigned ids = 0, classes = 0, types = 0;
    void add(const Specificity &o) {
        ids += o.ids;
        classes += o.classes;
        types += o.types;
    }
    std::uint32_t packed() const {
        // Ten bits per part, each capped at 1023. Comparing packed values orders by ids, then
        // classes, then types; unpacked undoes the packing.
        return std::min(ids, 1023u) << 20 | std::min(classes, 1023u) << 10 | std::min(types, 1023u);
    }
    static Specificity unpacked(std::uint32_t s) { return {s >> 20, (s >> 10) & 1023u, s & 1023u}; }
};

// The text's index of the ')' closing the '(' before `i`, past nested
// parentheses and strings; npos when it is not closed.
std::size_t closingParenthesis(std::string_view text, std::size_t i) {
    int depth = 1;
    char quote = 0;
    // Example: from just past the '(' in "(a(b)c)", depth goes to 2, then 1, and 0 at the last
    // ')'. A backslash skips the next character, and quotes hide parentheses.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            ++i;
        } else if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Reads a selector's text left to right; every step either consumes what it
// knows or says the selector is not one this reader knows.
class SelectorParser {
  public:
    SelectorParser(std::string_view text, std::size_t nesting, bool &tooDeep)
        : text_(text), nesting_(nesting), tooDeep_(tooDeep) {}

    // Each compound is followed by a combinator, explicit or a run of spaces. "a.b" is one
    // compound and "a b" two, while "a >" and "a.b c+" fail with nothing after the combinator.
    std::optional<Selector> complex() {
        Selector selector;
        Specificity specificity;
        bool siblings = false;
        skipSpaces();
        while (true) {
            CompoundSelector compound;
            if (!readCompound(compound, specificity)) return std::nullopt;
            selector.compounds.push_back(std::move(compound));
            const bool spaced = skipSpaces();
            if (atEnd()) break;
            if (afterPseudoElement_) return std::nullopt; // a pseudo-element ends the selector
            char combinator = ' ';
            if (peek() == '>' || peek() == '+' || peek() == '~') {
                combinator = text_[i_++];
                skipSpaces();
                if (atEnd()) return std::nullopt;
            } else if (!spaced) {
                // With no spaces and no explicit combinator, the next character is one the
                // compound could not read, such as ')' or '!', so the selector fails.
                return std::nullopt;
            }
            siblings = siblings || combinator == '+' || combinator == '~';
            selector.combinators.push_back(combinator);
        }
        // How SvgSelectorMatcher.h saves work on it.
        selector.siblings = siblings;
        selector.argument = nesting_ > 0 && selector.compounds.size() > 1;
        // Selectors using + or ~ may hold at most kMaxSiblingCompounds compounds; longer ones fail
        // as unknown.
        if (siblings && selector.compounds.size() > kMaxSiblingCompounds) return std::nullopt;
        selector.specificity = specificity.packed();
        return selector;
    }

  private:
    bool atEnd() const { return i_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const { return i_ + ahead < text_.size() ? text_[i_ + ahead] : '\0'; }
    bool skipSpaces() {
        const std::size_t start = i_;
        while (!atEnd() && isSpace(text_[i_]))
            ++i_;
        return i_ > start;
    }

    // A backslash escape, the backslash at i_: a hex code point (and one
    // white space after it) or the character itself.
    bool readEscape(std::string &out) {
        ++i_;
        // A backslash before a line break, or at the end, is not an escape here, and the caller
        // fails.
        if (atEnd() || text_[i_] == '\n' || text_[i_] == '\r' || text_[i_] == '\f') return false;
        if (!isHexDigit(text_[i_])) {
            out += text_[i_++];
            return true;
        }
        char32_t code = 0;
        // Reads up to six hex digits and one white space after them: ".\31 a" reads the class
        // "1a". Zero, surrogates and values past U+10FFFF become U+FFFD.
        for (int k = 0; k < 6 && !atEnd() && isHexDigit(text_[i_]); ++k, ++i_)
            code = code * 16 + hexValue(text_[i_]);
        if (!atEnd() && isSpace(text_[i_])) ++i_;
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        appendUtf8(out, code);
        return true;
    }

    bool startsIdentifier() const {
        const char c = peek();
        if (c == '-') {
            const char d = peek(1);
            // "-x", "--x" and "-\31" start identifiers; "-1" and a lone "-" do not.
            return isNameStart(d) || d == '-' || d == '\\';
        }
        return isNameStart(c) || c == '\\';
    }

    // A CSS identifier; none when the text does not start one (`.1a` and
    // `#1a` are not selectors in browsers either).
    std::optional<std::string> readIdentifier() {
        if (!startsIdentifier()) return std::nullopt;
        std::string name;
        while (!atEnd()) {
            if (text_[i_] == '\\') {
                // A bad escape fails the whole identifier.
                if (!readEscape(name)) return std::nullopt;
            } else if (isNameChar(text_[i_])) {
                name += text_[i_++];
            } else {
                break;
            }
        }
        return name;
    }

    std::optional<std::string> readString() {
        const char quote = text_[i_++];
        std::string value;
        // A raw line break ends the string in failure. A backslash before one joins the lines,
        // dropping both characters.
        while (!atEnd() && text_[i_] != quote) {
            const char c = text_[i_];
            if (c == '\n' || c == '\r' || c == '\f') return std::nullopt;
            if (c == '\\') {
                const char next = peek(1);
                if (next == '\n' || next == '\r' || next == '\f') {
                    i_ += 2; // a line continued
                    continue;
                }
                if (!readEscape(value)) return std::nullopt;
            } else {
                value += c;
                ++i_;
            }
        }
        // An unterminated string fails; the closing quote is consumed.
        if (atEnd()) return std::nullopt;
        ++i_;
        return value;
    }

    bool readCompound(CompoundSelector &compound, Specificity &specificity) {
        bool any = false;
        if (peek() == '*') {
            ++i_;
            any = true;
        } else if (startsIdentifier()) {
            // Type names are kept as written, not lowercased, and count as type specificity; '*'
            // adds none.
            compound.type = *readIdentifier();
            ++specificity.types;
            any = true;
        }
        // ns|type and *|type would need a namespace table, so such selectors fail.
        if (peek() == '|') return false; // namespace prefixes: no @namespace is read
        while (!atEnd()) {
            const char c = text_[i_];
            // Once a pseudo-element is read, any further character, even a space, fails the
            // compound.
            if (afterPseudoElement_) return false;
            if (c == '#' || c == '.') {
                ++i_;
                const auto name = readIdentifier();
                if (!name) return false;
                if (c == '#') {
                    // #a#b names two ids: no element has both.
                    if (!compound.id.empty() && compound.id != *name)
                        compound.pseudoClasses.push_back({PseudoClass::Never, {}, {}});
                    compound.id = *name;
                    ++specificity.ids;
                } else {
                    // A class said twice counts twice, and is looked for once.
                    if (std::find(compound.classes.begin(), compound.classes.end(), *name) ==
                        compound.classes.end())
                        compound.classes.push_back(*name);
                    ++specificity.classes;
                }
            } else if (c == '[') {
                if (!readAttribute(compound)) return false;
                ++specificity.classes;
            } else if (c == ':') {
                if (!readPseudo(compound, specificity)) return false;
            } else {
                break;
            }
            any = true;
        }
        // A compound that reads nothing, as at a combinator or at the end, fails.
        return any;
    }

    bool readAttribute(CompoundSelector &compound) {
        ++i_;
        skipSpaces();
        // [*|a] and [|a] are namespaced attribute names.
        if (peek() == '|' || peek() == '*') return false; // namespace prefixes
        AttributeSelector attribute;
        const auto name = readIdentifier();
        if (!name) return false;
        attribute.name = *name;
        skipSpaces();
        // Here '|' is accepted only as the start of the |= operator, since [a|b] is a namespaced
        // name.
        if (peek() == '|' && peek(1) != '=') return false;
        static constexpr std::array<std::pair<char, AttributeSelector::Match>, 5> kOperators = {{
            {'~', AttributeSelector::Match::Word},
            {'|', AttributeSelector::Match::DashPrefix},
            {'^', AttributeSelector::Match::Prefix},
            {'$', AttributeSelector::Match::Suffix},
            {'*', AttributeSelector::Match::Substring},
        }};
        if (peek() != ']') {
            if (peek() == '=') {
                attribute.match = AttributeSelector::Match::Equals;
                ++i_;
            } else {
                const auto op = std::find_if(kOperators.begin(), kOperators.end(),
                                             [&](const auto &o) { return o.first == peek(); });
                if (op == kOperators.end() || peek(1) != '=') return false;
                attribute.match = op->second;
                i_ += 2;
            }
            skipSpaces();
            if (peek() == '"' || peek() == '\'') {
                const auto value = readString();
                if (!value) return false;
                attribute.value = *value;
            } else {
                // Unquoted values must be identifiers, so [width=10] fails while [width="10"]
                // parses.
                const auto value = readIdentifier();
                if (!value) return false;
                attribute.value = *value;
            }
            skipSpaces();
            // An i flag makes the match ignore case, while s leaves it case-sensitive; only one
            // letter is read.
            if (peek() == 'i' || peek() == 'I' || peek() == 's' || peek() == 'S') {
                attribute.ignoreCase = lowerAscii(peek()) == 'i';
                ++i_;
                skipSpaces();
            }
        }
        if (peek() != ']') return false;
        ++i_;
        compound.attributes.push_back(std::move(attribute));
        return true;
    }

    bool readPseudo(CompoundSelector &compound, Specificity &specificity) {
        ++i_;
        // A second colon marks a pseudo-element. Functional forms are accepted only for
        // pseudo-classes, and names are matched lowercased.
        const bool element = peek() == ':';
        if (element) ++i_;
        const auto name = readIdentifier();
        if (!name) return false;
        const std::string lower = lowerAscii(*name);
        if (peek() == '(') {
            if (element) return false;
            const std::size_t open = i_ + 1;
            // The argument is the text between the parentheses; i_ moves past ')' before
            // readFunctional parses it.
            const std::size_t close = closingParenthesis(text_, open);
            if (close == std::string_view::npos) return false;
            i_ = close + 1;
            return readFunctional(lower, text_.substr(open, close - open), compound, specificity);
        }
        // The pseudo-elements, and the four that CSS 2 wrote with one colon.
        static constexpr std::string_view kPseudoElements[] = {
            "before", "after", "first-line", "first-letter", "selection", "marker", "placeholder", "backdrop"};
        static constexpr std::string_view kLegacyPseudoElements[] = {"before", "after", "first-line",
                                                                     "first-letter"};
        const auto listed = [&](const auto &names) {
            return std::find(std::begin(names), std::end(names), lower) != std::end(names);
        };
        // ::name must be a listed pseudo-element, and :before, :after, :first-line and
        // :first-letter are read the same way; both fail inside :is() or :not(). A pseudo-element
        // counts as a type and adds Never, so the selector matches no element.
        if (element || listed(kLegacyPseudoElements)) {
            // Not inside :is() or :not() either, as in browsers.
            if (!listed(kPseudoElements) || nesting_ > 0) return false;
            compound.pseudoClasses.push_back({PseudoClass::Never, {}, {}});
            ++specificity.types;
            afterPseudoElement_ = true;
            return true;
        }
        const auto kind = simplePseudoClass(lower);
        // An unknown pseudo-class fails the whole selector.
        if (!kind) return false;
        compound.pseudoClasses.push_back({*kind, {}, {}});
        ++specificity.classes;
        return true;
    }

    static std::optional<PseudoClass> simplePseudoClass(std::string_view name) {
        // :any-link is read as :link, and :read-only and :defined always hold.
        static constexpr std::pair<std::string_view, PseudoClass> kNames[] = {
            {"root", PseudoClass::Root},
            {"empty", PseudoClass::Empty},
            {"first-child", PseudoClass::FirstChild},
            {"last-child", PseudoClass::LastChild},
            {"only-child", PseudoClass::OnlyChild},
            {"first-of-type", PseudoClass::FirstOfType},
            {"last-of-type", PseudoClass::LastOfType},
            {"only-of-type", PseudoClass::OnlyOfType},
            {"link", PseudoClass::Link},
            {"any-link", PseudoClass::Link},
            {"read-only", PseudoClass::Always},
            {"defined", PseudoClass::Always},
        };
        for (const auto &[n, kind] : kNames)
            if (n == name) return kind;
        // What a person does, and the states of form controls, which a
        // static SVG file is never in.
        static constexpr std::string_view kNever[] = {
            "hover",    "active",        "focus",         "focus-within", "focus-visible", "visited",
            "target",   "target-within", "checked",       "indeterminate", "enabled",      "disabled",
            "default",  "required",      "optional",      "valid",         "invalid",      "in-range",
            "out-of-range", "read-write", "placeholder-shown", "autofill", "user-valid", "user-invalid",
            "fullscreen", "modal", "picture-in-picture", "playing", "paused"};
        if (std::find(std::begin(kNever), std::end(kNever), name) != std::end(kNever)) return PseudoClass::Never;
        return std::nullopt;
    }

    bool readFunctional(std::string_view name, std::string_view argument, CompoundSelector &compound,
                        Specificity &specificity) {
        static constexpr std::pair<std::string_view, PseudoClass> kNth[] = {
            {"nth-child", PseudoClass::NthChild},
            {"nth-last-child", PseudoClass::NthLastChild},
            {"nth-of-type", PseudoClass::NthOfType},
            {"nth-last-of-type", PseudoClass::NthLastOfType},
        };
        // Nth pseudo-classes take An+B only; an "of S" argument fails parseNth.
        for (const auto &[n, kind] : kNth)
            if (n == name) {
                const auto nth = parseNth(argument);
                if (!nth) return false;
                compound.pseudoClasses.push_back({kind, *nth, {}});
                ++specificity.classes;
                return true;
            }
        const bool isNot = name == "not", isWhere = name == "where";
        if (!isNot && !isWhere && name != "is") return false;
        // Past the bound the whole selector fails, forgiving or not.
        if (nesting_ + 1 > kMaxSelectorNesting) tooDeep_ = true;
        if (tooDeep_) return false;
        PseudoSelector pseudo{isNot ? PseudoClass::Not : PseudoClass::Is, {}, {}};
        Specificity most;
        // Example: :is(#a, .b c) adds the larger specificity, (1,0,0) from #a. :not(.x, p) adds
        // (0,1,0), and :where() adds nothing.
        for (std::string_view text : splitSelectorList(argument)) {
            auto selector = SelectorParser(text, nesting_ + 1, tooDeep_).complex();
            if (tooDeep_) return false;
            // :not() is strict; :is() and :where() forgive what they do not
            // know, as browsers do.
            if (!selector) {
                if (isNot) return false;
                continue;
            }
            const Specificity s = Specificity::unpacked(selector->specificity);
            if (std::tie(s.ids, s.classes, s.types) > std::tie(most.ids, most.classes, most.types)) most = s;
            pseudo.arguments.push_back(std::move(*selector));
        }
        // :not() with no argument is invalid, while :is() or :where() whose arguments were all
        // forgiven is kept with an empty list.
        if (isNot && pseudo.arguments.empty()) return false;
        if (!isWhere) specificity.add(most);
        compound.pseudoClasses.push_back(std::move(pseudo));
        return true;
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::size_t nesting_;
    bool &tooDeep_; // shared by the parsers of the arguments within
    bool afterPseudoElement_ = false;

  public:
    // An+B as CSS writes it: `odd`, `even`, `3`, `+5`, `-n+3`, `2n - 1`.
    static std::optional<NthIndex> parseNth(std::string_view text) {
        // Case and outer spaces are ignored: "2N+1" reads as 2n+1. "3" gives {0,3}, "-n+3" gives
        // {-1,3}, "n" gives {1,0} and "2n - 1" gives {2,-1}.
        text = trimmed(text);
        const std::string lower = lowerAscii(text);
        if (lower == "odd") return NthIndex{2, 1};
        if (lower == "even") return NthIndex{2, 0};
        std::size_t i = 0;
        auto integer = [&](std::int64_t &out) {
            const std::size_t start = i;
            out = 0;
            for (; i < lower.size() && isDigit(lower[i]); ++i)
                out = std::min(out * 10 + (lower[i] - '0'), kMaxNth);
            return i > start;
        };
        std::int64_t sign = 1;
        if (i < lower.size() && (lower[i] == '+' || lower[i] == '-')) sign = lower[i++] == '-' ? -1 : 1;
        std::int64_t value = 0;
        const bool digits = integer(value);
        // Without n the text must be a whole integer, so "+" and "3x" fail.
        if (i >= lower.size() || lower[i] != 'n') {
            if (!digits || i != lower.size()) return std::nullopt;
            return NthIndex{0, sign * value};
        }
        ++i;
        // A bare n or -n takes 1 as its coefficient, so "-n" is a = -1.
        NthIndex nth{sign * (digits ? value : 1), 0};
        while (i < lower.size() && isSpace(lower[i]))
            ++i;
        // Spaces are allowed only around the sign of b. A sign with no digits after it, as in
        // "2n+", fails.
        if (i == lower.size()) return nth;
        if (lower[i] != '+' && lower[i] != '-') return std::nullopt;
        const std::int64_t bSign = lower[i++] == '-' ? -1 : 1;
        while (i < lower.size() && isSpace(lower[i]))
            ++i;
        std::int64_t b = 0;
        if (!integer(b) || i != lower.size()) return std::nullopt;
        nth.b = bSign * b;
        return nth;
    }
};

} // namespace

std::optional<Selector> parseSelector(std::string_view text) {
    bool tooDeep = false;
    // Top-level parse: nesting is 0, so pseudo-elements are allowed, and the too-deep flag starts
    // clear.
    return SelectorParser(trimmed(text), 0, tooDeep).complex();
}

std::vector<std::string_view> splitSelectorList(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Escapes and quoted text hide commas, and commas inside (...) or [...] stay in their
        // part: "a:is(b, c), d" splits into two parts.
        if (c == '\\') {
            ++i;
        } else if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last part is always added, so "" gives one empty part and "a," gives "a" and "".
    parts.push_back(trimmed(text.substr(std::min(start, text.size()))));
    return parts;
}

std::optional<std::vector<Selector>> parseSelectorList(std::string_view text, std::string_view *unknown) {
    std::vector<Selector> list;
    for (std::string_view part : splitSelectorList(text)) {
        auto selector = parseSelector(part);
        // All or nothing: one unknown part, including the empty one in "a,,b", fails the whole
        // list. unknown receives that part, or the whole trimmed text when the part is empty.
        if (!selector) {
            if (unknown) *unknown = part.empty() ? trimmed(text) : part;
            return std::nullopt;
        }
        list.push_back(std::move(*selector));
    }
    return list;
}

} // namespace vyn::host::svg
