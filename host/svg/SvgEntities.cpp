/*
 * Reads the general entity declarations of a DOCTYPE's internal subset straight from the raw text,
 * and expands character and entity references in attribute values and text. readEntityDeclarations
 * skips the prolog to the DOCTYPE and hands it to DoctypeReader, which keeps each entity's value
 * with its character references already replaced and notes when an external subset or parameter
 * entity leaves declarations unread. EntityExpander then uses those declarations: expand walks one
 * raw string, expandInto and reference recurse through nested entities, tracking the names being
 * expanded to catch cycles, a budget shared by all expansions and the deepest nesting reached, and
 * caching short expansions per entity and context. A problem stops with an offset in the file; an
 * entity that cannot be read is left out with a warning.
 */
#include "svg/SvgEntities.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vyn::host::svg {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// XML's name characters, with every non-ASCII byte taken as one: the
// reader's names are compared, not checked.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

std::size_t nameLength(std::string_view text, std::size_t at) {
    // Zero when no name starts at `at`, the text's end included.
    if (at >= text.size() || !isNameStart(text[at])) return 0;
    std::size_t end = at + 1;
    while (end < text.size() && isNameChar(text[end]))
        ++end;
    return end - at;
}

// The character a reference "&#...;" or "&#x...;" names, when `text` holds
// one at `at` (its '&'), and where the reference ends.
std::optional<char32_t> characterReference(std::string_view text, std::size_t at, std::size_t &end) {
    // "&#x41;" puts the digits at at + 3 in base 16, "&#65;" at at + 2 in base 10; both give 0x41.
    const bool hex = text.substr(at, 3) == "&#x";
    const std::size_t digits = at + (hex ? 3 : 2);
    const std::size_t semicolon = text.find(';', digits);
    // No ';', no digits or more than 8 digits: not a reference, and callers keep the text as it
    // is.
    if (semicolon == std::string_view::npos || semicolon == digits || semicolon - digits > 8) return std::nullopt;
    std::uint32_t code = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + digits, text.data() + semicolon, code, hex ? 16 : 10);
    if (ec != std::errc() || ptr != text.data() + semicolon) return std::nullopt;
    end = semicolon + 1;
    return static_cast<char32_t>(code);
}

// The five entities XML defines, which need no declaration.
std::optional<char> predefinedEntity(std::string_view name) {
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "amp") return '&';
    if (name == "apos") return '\'';
    if (name == "quot") return '"';
    return std::nullopt;
}

// Reads the DOCTYPE's declarations, from its "<!DOCTYPE".
class DoctypeReader {
  public:
    DoctypeReader(std::string_view text, std::size_t at) : text_(text), i_(at) {}

    EntityDeclarationsRead read() {
        const std::size_t start = i_;
        // Past "<!DOCTYPE" (9 characters), then past the root element's name.
        i_ += 9;
        skipSpace();
        i_ += nameLength(text_, i_);
        skipSpace();
        // An external subset's declarations are never read, so an undeclared entity becomes a
        // warning, not an error.
        if (externalId()) result_.declarations.declarationsUnread = true;
        skipSpace();
        if (i_ < text_.size() && text_[i_] == '[') {
            ++i_;
            while (!result_.problem && !subsetEnds())
                declaration();
        }
        // Only running off the text is a problem here; a problem already found keeps its own
        // message.
        if (!result_.problem && i_ >= text_.size())
            problem(start, "the DOCTYPE is cut short: it does not end with '>'");
        return std::move(result_);
    }

  private:
    void skipSpace() {
        while (i_ < text_.size() && isSpace(text_[i_]))
            ++i_;
    }
    bool at(std::string_view s) const { return text_.substr(i_, s.size()) == s; }
    void problem(std::size_t offset, std::string reason) {
        // The first problem is kept; moving i_ to the end stops every loop that reads on.
        if (!result_.problem) result_.problem = EntityProblem{offset, std::move(reason)};
        i_ = text_.size();
    }
    void cutShort() { problem(i_, "the DOCTYPE's internal subset is cut short: it does not end with \"]>\""); }
    // Moves past `end`, or to the end of the text, which cuts the subset short.
    void skipPast(std::string_view end) {
        const std::size_t found = text_.find(end, i_);
        if (found == std::string_view::npos) return cutShort();
        i_ = found + end.size();
    }
    // A quoted literal's text, the quotes left out.
    std::optional<std::string_view> literal() {
        // No value both when no quote stands here and when the literal is cut short; callers tell
        // them apart by result_.problem.
        if (i_ >= text_.size() || (text_[i_] != '"' && text_[i_] != '\'')) return std::nullopt;
        const std::size_t close = text_.find(text_[i_], i_ + 1);
        if (close == std::string_view::npos) {
            cutShort();
            return std::nullopt;
        }
        const std::string_view value = text_.substr(i_ + 1, close - i_ - 1);
        i_ = close + 1;
        return value;
    }
    // SYSTEM "uri" or PUBLIC "id" "uri": recorded, never read.
    bool externalId() {
        const bool system = at("SYSTEM");
        if (!system && !at("PUBLIC")) return false;
        // "SYSTEM" and "PUBLIC" are both six letters; the literals are skipped and never fetched.
        i_ += 6;
        skipSpace();
        literal();
        if (!system) {
            skipSpace();
            literal();
        }
        return true;
    }
    bool subsetEnds() {
        // Running off the text counts as an end, after recording that the subset was cut short.
        skipSpace();
        if (i_ >= text_.size()) {
            cutShort();
            return true;
        }
        if (text_[i_] != ']') return false;
        ++i_;
        skipSpace();
        return true;
    }
    void declaration() {
        if (at("<!--")) return skipPast("-->");
        if (at("<?")) return skipPast("?>");
        // White space must follow, so "<!ENTITYX" goes to otherDeclaration.
        if (at("<!ENTITY") && i_ + 8 < text_.size() && isSpace(text_[i_ + 8])) return entity();
        if (at("<!")) return otherDeclaration();
        // i_ is inside the text here: subsetEnds returned false only then.
        if (text_[i_] == '%') {
            // A parameter entity's declarations are not read.
            result_.declarations.declarationsUnread = true;
            return skipPast(";");
        }
        problem(i_, "the DOCTYPE's internal subset holds something that is not a declaration");
    }
    // <!ELEMENT ...>, <!ATTLIST ...>, <!NOTATION ...>: skipped, quotes and all.
    void otherDeclaration() {
        for (++i_; i_ < text_.size(); ++i_) {
            const char c = text_[i_];
            if (c == '>') {
                ++i_;
                return;
            }
            if (c == '"' || c == '\'') {
                // literal leaves i_ past the closing quote; stepping back once offsets the loop's
                // ++i_.
                literal();
                --i_;
            }
        }
        cutShort();
    }
    void entity() {
        const std::size_t start = i_;
        i_ += 8;
        skipSpace();
        bool parameter = false;
        if (i_ < text_.size() && text_[i_] == '%') {
            parameter = true;
            ++i_;
            skipSpace();
        }
        const std::size_t length = nameLength(text_, i_);
        if (length == 0) return problem(i_, "an entity declaration has no name");
        const std::string_view name = text_.substr(i_, length);
        i_ += length;
        skipSpace();
        DeclaredEntity entity;
        // The offset of the value's first character inside the quotes, so declaredValue's problems
        // point into the file.
        const std::size_t valueAt = i_ + 1;
        if (const auto value = literal()) {
            entity.value = declaredValue(*value, valueAt);
        } else if (externalId()) {
            entity.external = true;
            skipSpace();
            if (at("NDATA")) {
                entity.unparsed = true;
                i_ += 5;
                skipSpace();
                i_ += nameLength(text_, i_);
            }
        } else if (!result_.problem) {
            return problem(i_, "the entity \"" + std::string(name) + "\" has neither a value nor SYSTEM or PUBLIC");
        }
        skipSpace();
        if (result_.problem) return;
        if (i_ >= text_.size()) return cutShort();
        if (text_[i_] != '>') return problem(start, "the entity declaration of \"" + std::string(name) + "\" does not end with '>'");
        ++i_;
        // A parameter entity is read past but not kept.
        if (!parameter) result_.declarations.general.emplace(std::string(name), std::move(entity));
    }
    // An entity's value as it is declared: its character references
    // replaced, its entity references kept for where it is used.
    std::string declaredValue(std::string_view value, std::size_t offset) {
        std::string out;
        for (std::size_t i = 0; i < value.size();) {
            const char c = value[i];
            std::size_t end = 0;
            if (c == '%') {
                // A '%' in an entity value would reference a parameter entity, which the internal
                // subset does not allow.
                problem(offset + i, "a parameter entity is referenced inside a declaration of the internal subset");
                return out;
            }
            if (c == '&' && value.substr(i, 2) == "&#") {
                if (const auto code = characterReference(value, i, end); code && appendXmlCharacter(*code, out)) {
                    i = end;
                    continue;
                }
            }
            out += c;
            ++i;
        }
        return out;
    }

    std::string_view text_;
    std::size_t i_;
    EntityDeclarationsRead result_;
};

} // namespace

// Only characters XML allows are appended, as UTF-8; NUL, surrogates, 0xFFFE and 0xFFFF give
// false. 0xE9 becomes the bytes 0xC3 0xA9.
bool appendXmlCharacter(char32_t code, std::string &out) {
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!allowed) return false;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
}

EntityDeclarationsRead readEntityDeclarations(std::string_view text) {
    // The prolog: a byte order mark, the XML declaration, comments,
    // processing instructions and white space before the DOCTYPE.
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // Anything but white space, a processing instruction, a comment or the DOCTYPE ends the
    // prolog, as does one left unclosed.
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        std::size_t end = std::string_view::npos;
        if (rest.starts_with("<?")) end = rest.find("?>");
        else if (rest.starts_with("<!--")) end = rest.find("-->");
        else if (rest.starts_with("<!DOCTYPE")) return DoctypeReader(text, i).read();
        if (end == std::string_view::npos) break;
        i += end + 2;
    }
    // No DOCTYPE: nothing declared and nothing unread.
    return {};
}

// The budget is fileSize times kEntityBudgetPerFileByte, but never less than kMinEntityBudget;
// bound_ keeps that first value for the message.
EntityExpander::EntityExpander(const EntityDeclarations &declarations, std::size_t fileSize, Warn warn)
    : declarations_(declarations),
      budget_(std::max(kMinEntityBudget, fileSize * kEntityBudgetPerFileByte)), bound_(budget_),
      warn_(std::move(warn)) {}

// Text between references is copied; each '&' through its ';' (or to the end when there is none)
// is expanded at depth 0.
std::optional<std::string> EntityExpander::expand(std::string_view raw, std::size_t offset,
                                                  EntityContext context) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t amp = raw.find('&', i);
        out.append(raw.substr(i, amp - i));
        if (amp == std::string_view::npos) break;
        // Positions inside an entity's text are not in the file: what goes
        // wrong there is told at the file's reference.
        at_ = offset + amp;
        const std::size_t end = raw.find(';', amp);
        const std::size_t stop = end == std::string_view::npos ? raw.size() : end + 1;
        if (!expandInto(raw.substr(amp, stop - amp), context, 0, out)) return std::nullopt;
        i = stop;
    }
    return out;
}

// Character references are decoded, predefined entities put in place and declared ones expanded
// through reference, which calls back here one level deeper.
bool EntityExpander::expandInto(std::string_view raw, EntityContext context, std::size_t depth,
                                std::string &out) {
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t amp = raw.find('&', i);
        out.append(raw.substr(i, amp - i));
        if (amp == std::string_view::npos) break;
        std::size_t end = 0;
        if (raw.substr(amp, 2) == "&#") {
            if (const auto code = characterReference(raw, amp, end); code && appendXmlCharacter(*code, out)) {
                i = end;
                continue;
            }
        }
        const std::size_t length = nameLength(raw, amp + 1);
        // Not a reference: kept as it is written, as the reader keeps it in
        // a file without entities.
        if (length == 0 || amp + 1 + length >= raw.size() || raw[amp + 1 + length] != ';') {
            out += '&';
            i = amp + 1;
            continue;
        }
        const std::string_view name = raw.substr(amp + 1, length);
        if (const auto c = predefinedEntity(name)) {
            out += *c;
        } else if (!reference(name, context, depth, out)) {
            return false;
        }
        // Past the '&', the name and its ';'.
        i = amp + length + 2;
    }
    return true;
}

bool EntityExpander::reference(std::string_view name, EntityContext context, std::size_t depth,
                               std::string &out) {
    // Made only for a message: a billion laughs makes a million references.
    const auto quoted = [&] { return "\"&" + std::string(name) + ";\""; };
    const auto found = declarations_.general.find(name);
    if (found == declarations_.general.end()) {
        // With every declaration read an undeclared entity is an error; with some unread it may be
        // declared there, so it is only left out.
        if (!declarations_.declarationsUnread) return fail("the entity " + quoted() + " is not declared");
        leaveOut(name, "is not declared in the internal subset (no other declaration is read)");
        return true;
    }
    const DeclaredEntity &entity = found->second;
    if (entity.unparsed) return fail("the entity " + quoted() + " is unparsed data, which cannot stand in text");
    if (entity.external) {
        if (context == EntityContext::Attribute)
            return fail("the external entity " + quoted() + " cannot stand in an attribute value");
        leaveOut(name, "is external, and external entities are never read");
        return true;
    }
    // open_ holds the entities being expanded on the current path, so a that refers to b that
    // refers to a fails.
    if (std::find(open_.begin(), open_.end(), name) != open_.end())
        return fail("the entity " + quoted() + " refers to itself");
    // A cached expansion replays its text, cost and height rather than expanding again.
    if (const auto hit = expanded_.find({found->first, context}); hit != expanded_.end())
        return reuse(hit->second, depth, out);
    if (depth + 1 > kMaxEntityDepth) return failDeep();
    // One byte more than the value, so even an empty entity spends budget; a 10-byte value costs
    // 11, and its nested references charge their own cost as well.
    const std::size_t cost = entity.value.size() + 1;
    if (cost > budget_) return failBudget();
    // Taken so that the expansion's whole cost, its output and whether it warned can be measured
    // once it is done.
    const std::size_t budgetBefore = budget_, outBefore = out.size(), warnedBefore = warned_,
                      deepestBefore = deepest_;
    budget_ -= cost;
    const bool markup = entity.value.find('<') != std::string::npos;
    // The cost is already charged when markup is found.
    if (markup && context == EntityContext::Attribute)
        return fail("the entity " + quoted() + " puts a '<' into an attribute value");
    if (markup) {
        leaveOut(name, "holds markup, which is not read from an entity");
        return true;
    }
    // Reset to this level, so after the recursion deepest_ is the deepest level reached inside
    // this entity: at depth 0, with one more entity inside, it ends at 2, and the height stored is
    // 2.
    deepest_ = depth + 1;
    open_.push_back(found->first);
    const bool expanded = expandInto(entity.value, context, depth + 1, out);
    open_.pop_back();
    if (!expanded) return false;
    // An expansion that warned is made again, to warn again.
    const std::size_t length = out.size() - outBefore;
    // Only expansions that warned nothing and fit both kReusedExpansionBytes and the total
    // kReusedBytes are cached.
    if (warned_ == warnedBefore && length <= kReusedExpansionBytes && reusedBytes_ + length <= kReusedBytes) {
        reusedBytes_ += length;
        // The key names the declaration's own string, which outlives it.
        expanded_.emplace(std::pair<std::string_view, EntityContext>(found->first, context),
                          Expansion{out.substr(outBefore), budgetBefore - budget_, deepest_ - depth});
    }
    // Keeps a deeper level reached before this entity from being lost.
    deepest_ = std::max(deepest_, deepestBefore);
    return true;
}

// An entity expanded before costs and nests as it did then.
bool EntityExpander::reuse(const Expansion &expansion, std::size_t depth, std::string &out) {
    // At depth d an expansion of height h reaches d + h, as expanding it fresh would.
    if (depth + expansion.height > kMaxEntityDepth) return failDeep();
    if (expansion.cost > budget_) return failBudget();
    budget_ -= expansion.cost;
    deepest_ = std::max(deepest_, depth + expansion.height);
    out += expansion.text;
    return true;
}

bool EntityExpander::failDeep() {
    // pastBound marks failures from the depth and size limits.
    return fail("entities nest deeper than " + std::to_string(kMaxEntityDepth), true);
}

bool EntityExpander::failBudget() {
    return fail("entities expand to more than " + std::to_string(bound_) + " bytes (at most " +
                    std::to_string(kEntityBudgetPerFileByte) + " times the file, or 1 MiB)",
                true);
}

bool EntityExpander::fail(std::string reason, bool pastBound) {
    // at_ is the file offset of the reference being expanded.
    problem_ = EntityProblem{at_, std::move(reason), pastBound};
    return false;
}

void EntityExpander::leaveOut(std::string_view name, std::string_view why) {
    // Counted whether or not a callback is set, so reference can tell whether an expansion warned.
    ++warned_;
    if (warn_) warn_(at_, "the entity \"&" + std::string(name) + ";\" " + std::string(why) + "; it is left out");
}

} // namespace vyn::host::svg
