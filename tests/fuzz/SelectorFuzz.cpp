// SelectorFuzz.cpp — libFuzzer target: the CSS the SVG reader knows, a
// selector list as --select gives it (the input's first line) and a style
// sheet as a <style> element holds it (the rest), matched against every
// element of a fixed document: groups nested 60 deep, siblings, an element
// of hundreds of classes, namespaced names, attributes, empty elements and
// links. Never a crash, a hang or a leak; and
// - the matcher agrees with a plain one that tries every ancestor and
//   sibling a combinator allows and counts siblings for the structural
//   pseudo-classes (memoized, so that it stays cheap), for every selector
//   it is given;
// - the rules the sheet finds for an element each match it, once, in
//   cascade order (specificity, then order);
// - every declaration the sheet keeps lies in the CSS it was given, or in
//   the copy it made without comments, which maps back into the CSS.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "svg/SvgNumbers.h"
#include "svg/SvgSelectorMatcher.h"
#include "svg/SvgStyleSheet.h"

namespace {

using namespace vyn::host::svg;

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "selector_fuzz: %s\n", what);
    std::abort();
}

std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

const pugi::xml_document &fixedDocument() {
    static pugi::xml_document *document = [] {
        std::string svg =
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:svg='http://www.w3.org/2000/svg' "
            "xmlns:foo='urn:foo' id='root' class='top'>"
            "<g id='a' class='x y'><g class='b'><g><rect id='d' class='c x'/><svg:rect class='c'/>"
            "<text class='t x'>text</text><foo:rect class='c'/></g></g></g>"
            "<g class='x'>";
        for (int i = 0; i < 60; ++i)
            svg += "<g class='g" + std::to_string(i % 3) + (i % 7 == 0 ? " x" : "") + "'" +
                   (i % 10 == 0 ? " id='n" + std::to_string(i) + "'" : "") + ">";
        svg += "<rect class='c deep'/><circle/>";
        svg += repeated("</g>", 60);
        svg += "</g><g class='many'><rect class='" + repeated("a b ", 200) + "c'/></g><g id='siblings'>";
        for (int i = 0; i < 20; ++i)
            svg += "<rect class='r" + std::to_string(i % 10) + "' id='s" + std::to_string(i) + "'/>";
        svg += "</g><g id='st' xmlns:xlink='http://www.w3.org/1999/xlink'>"
               "<a xlink:href='#a' class='k'><rect/></a><rect fill='#F00' stroke='none' lang='en-GB'/><!--c-->"
               "<circle data-w='one Two' class='k'/><text> </text><g/><?pi x?><rect id='last'/><a/></g>";
        svg += "<defs><linearGradient id='lg'><stop/></linearGradient></defs></svg>";
        auto *d = new pugi::xml_document;
        if (!d->load_buffer(svg.data(), svg.size())) fail("the fixed document does not parse");
        return d;
    }();
    return *document;
}

// Every element of the fixed document in document order, with its index
// and its classes, found once.
struct Elements {
    std::vector<pugi::xml_node> nodes;
    std::unordered_map<const void *, std::size_t> index;
    std::vector<std::vector<std::string_view>> classes;
};

const Elements &elements() {
    static const Elements all = [] {
        Elements out;
        struct Walker : pugi::xml_tree_walker {
            std::vector<pugi::xml_node> *nodes;
            bool for_each(pugi::xml_node &node) override {
                if (node.type() == pugi::node_element) nodes->push_back(node);
                return true;
            }
        } walker;
        walker.nodes = &out.nodes;
        const_cast<pugi::xml_document &>(fixedDocument()).traverse(walker);
        for (std::size_t i = 0; i < out.nodes.size(); ++i) {
            out.index[out.nodes[i].internal_object()] = i;
            std::vector<std::string_view> &classes = out.classes.emplace_back();
            const std::string_view text = out.nodes[i].attribute("class").value();
            for (std::size_t at = 0; at < text.size();) {
                while (at < text.size() && isSpace(text[at]))
                    ++at;
                const std::size_t start = at;
                while (at < text.size() && !isSpace(text[at]))
                    ++at;
                if (at > start) classes.push_back(text.substr(start, at - start));
            }
        }
        return out;
    }();
    return all;
}

// The plain matcher: compound by compound, from the rightmost, over every
// element a combinator allows, remembering each (compound, element) answer;
// attribute and structural tests written out the long way.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool plainAttribute(const AttributeSelector &wanted, pugi::xml_node element) {
    // A prefixed name is in a namespace: never matched without one.
    if (wanted.name.find(':') != std::string::npos) return false;
    pugi::xml_attribute a = element.first_attribute();
    while (a && std::string_view(a.name()) != wanted.name)
        a = a.next_attribute();
    if (!a) return false;
    const std::string value = wanted.ignoreCase ? lowered(a.value()) : std::string(a.value());
    const std::string w = wanted.ignoreCase ? lowered(wanted.value) : wanted.value;
    using Match = AttributeSelector::Match;
    switch (wanted.match) {
    case Match::Exists: return true;
    case Match::Equals: return value == w;
    case Match::Word: {
        std::vector<std::string> words;
        std::string word;
        for (char c : value + " ") {
            if (isSpace(c)) {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        for (const std::string &x : words)
            if (x == w) return true;
        return false;
    }
    case Match::DashPrefix: return value == w || value.rfind(w + "-", 0) == 0;
    case Match::Prefix: return !w.empty() && value.rfind(w, 0) == 0;
    case Match::Suffix: return !w.empty() && value.size() >= w.size() && value.compare(value.size() - w.size(), w.size(), w) == 0;
    case Match::Substring: return !w.empty() && value.find(w) != std::string::npos;
    }
    return false;
}

std::vector<pugi::xml_node> elementSiblings(pugi::xml_node element) {
    std::vector<pugi::xml_node> all;
    for (pugi::xml_node c = element.parent().first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) all.push_back(c);
    return all;
}

// The element's place from 1 among its element siblings (of its name),
// from the start or from the end.
std::int64_t placeOf(pugi::xml_node element, bool ofType, bool fromEnd) {
    std::vector<pugi::xml_node> all = elementSiblings(element);
    if (fromEnd) std::reverse(all.begin(), all.end());
    std::int64_t place = 0;
    for (pugi::xml_node c : all) {
        if (!ofType || std::string_view(c.name()) == element.name()) ++place;
        if (c == element) break;
    }
    return place;
}

// Whether some n in 0…10,000 gives the place: the fixed document's places
// are below 100, and the inputs compared have |b| of at most 5,000.
bool plainNth(const NthIndex &nth, std::int64_t place) {
    for (std::int64_t n = 0; n <= 10'000; ++n)
        if (nth.a * n + nth.b == place) return true;
    return false;
}

bool comparable(const Selector &selector) {
    for (const CompoundSelector &c : selector.compounds)
        for (const PseudoSelector &p : c.pseudoClasses) {
            if (p.nth.b > 5000 || p.nth.b < -5000) return false;
            for (const Selector &s : p.arguments)
                if (!comparable(s)) return false;
        }
    return true;
}

struct PlainMatcher {
    explicit PlainMatcher(const Selector &s)
        : selector(s), known(s.compounds.size() * elements().nodes.size(), -1) {}

    bool pseudo(const PseudoSelector &p, pugi::xml_node element) {
        switch (p.kind) {
        case PseudoClass::Root: return element == fixedDocument().document_element();
        case PseudoClass::Empty: {
            for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element ||
                    ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && std::string_view(c.value()).size()))
                    return false;
            return true;
        }
        case PseudoClass::FirstChild: return placeOf(element, false, false) == 1;
        case PseudoClass::LastChild: return placeOf(element, false, true) == 1;
        case PseudoClass::OnlyChild: return elementSiblings(element).size() == 1;
        case PseudoClass::FirstOfType: return placeOf(element, true, false) == 1;
        case PseudoClass::LastOfType: return placeOf(element, true, true) == 1;
        case PseudoClass::OnlyOfType: return placeOf(element, true, false) == 1 && placeOf(element, true, true) == 1;
        case PseudoClass::NthChild: return plainNth(p.nth, placeOf(element, false, false));
        case PseudoClass::NthLastChild: return plainNth(p.nth, placeOf(element, false, true));
        case PseudoClass::NthOfType: return plainNth(p.nth, placeOf(element, true, false));
        case PseudoClass::NthLastOfType: return plainNth(p.nth, placeOf(element, true, true));
        case PseudoClass::Link:
            return localName(element) == "a" && (element.attribute("href") || element.attribute("xlink:href"));
        case PseudoClass::Always: return true;
        case PseudoClass::Never: return false;
        case PseudoClass::Not:
        case PseudoClass::Is: {
            bool any = false;
            for (const Selector &s : p.arguments) {
                auto &inner = arguments[&s];
                if (!inner) inner = std::make_unique<PlainMatcher>(s);
                any = any || inner->at(s.compounds.size() - 1, element);
            }
            return p.kind == PseudoClass::Is ? any : !any;
        }
        }
        return false;
    }

    bool compound(const CompoundSelector &compound, std::size_t e) {
        const pugi::xml_node element = elements().nodes[e];
        if (!compound.type.empty() && localName(element) != compound.type) return false;
        if (!compound.id.empty() && compound.id != std::string_view(element.attribute("id").value()))
            return false;
        for (std::string_view wanted : compound.classes) {
            bool found = false;
            for (std::string_view c : elements().classes[e])
                found = found || c == wanted;
            if (!found) return false;
        }
        for (const AttributeSelector &a : compound.attributes)
            if (!plainAttribute(a, element)) return false;
        for (const PseudoSelector &p : compound.pseudoClasses)
            if (!pseudo(p, element)) return false;
        return true;
    }

    bool at(std::size_t i, pugi::xml_node node) {
        const std::size_t e = elements().index.at(node.internal_object());
        signed char &answer = known[i * elements().nodes.size() + e];
        if (answer >= 0) return answer;
        bool result = compound(selector.compounds[i], e);
        if (result && i > 0) {
            result = false;
            const char combinator = selector.combinators[i - 1];
            if (combinator == '>' || combinator == ' ') {
                for (pugi::xml_node up = node.parent(); up.type() == pugi::node_element && !result;
                     up = up.parent()) {
                    result = at(i - 1, up);
                    if (combinator == '>') break;
                }
            } else {
                const std::vector<pugi::xml_node> siblings = elementSiblings(node);
                const auto self = std::find(siblings.begin(), siblings.end(), node);
                for (auto before = self; before != siblings.begin() && !result;) {
                    --before;
                    result = at(i - 1, *before);
                    if (combinator == '+') break;
                }
            }
        }
        known[i * elements().nodes.size() + e] = result;
        return result;
    }

    const Selector &selector;
    std::vector<signed char> known;
    std::unordered_map<const Selector *, std::unique_ptr<PlainMatcher>> arguments;
};

bool inside(const char *p, std::string_view text) {
    return p >= text.data() && p <= text.data() + text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view selectorText = input.substr(0, newline);
    const std::string_view css =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

    if (const auto list = parseSelectorList(selectorText)) {
        std::size_t compared = 0;
        for (const Selector &selector : *list) {
            if (selector.compounds.empty() || selector.combinators.size() + 1 != selector.compounds.size())
                fail("a selector whose compounds and combinators do not pair up");
            // The plain matcher costs the compounds times the elements times
            // the depth: it checks the first few selectors of a list.
            const bool compare = compared < 8 && selector.compounds.size() <= 200 && comparable(selector);
            compared += compare;
            if (!compare) {
                for (pugi::xml_node element : elements().nodes)
                    matches(selector, element);
                continue;
            }
            PlainMatcher plain(selector);
            for (pugi::xml_node element : elements().nodes)
                if (matches(selector, element) != plain.at(selector.compounds.size() - 1, element))
                    fail("the matcher and the plain matcher disagree");
        }
    }

    // The sheet keeps pointers into the CSS: give it bytes of their own, as
    // the reader gives it a <style> element's text that outlives the sheet.
    const std::string cssText(css);
    StyleSheet sheet;
    sheet.add(cssText);
    sheet.finish();
    std::vector<const StyleSheet::Rule *> rules;
    for (pugi::xml_node element : elements().nodes) {
        sheet.matchingRules(element, rules);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const StyleSheet::Rule &rule = *rules[i];
            if (!matches(rule.selector, element)) fail("a rule found for an element does not match it");
            if (i > 0) {
                const StyleSheet::Rule &before = *rules[i - 1];
                const bool ordered = before.selector.specificity != rule.selector.specificity
                                         ? before.selector.specificity < rule.selector.specificity
                                         : before.order < rule.order;
                if (!ordered) fail("the rules of an element are not in cascade order, or one is there twice");
            }
            for (const Declaration &d : rule.declarations)
                for (const char *p : {d.name.data(), d.value.data()}) {
                    if (inside(p, cssText)) continue;
                    const auto original = sheet.original(p);
                    if (!original || !inside(*original, cssText))
                        fail("a declaration that is neither in the CSS nor in its copy");
                }
        }
    }
    // A style attribute's declarations, from the same text.
    std::size_t count = 0;
    forEachDeclaration(css, [&](const Declaration &d) {
        if (d.name.empty() || !inside(d.name.data(), css)) fail("a declaration outside its block");
        ++count;
    });
    if (parseDeclarations(css).size() != count) fail("the list and the visit of declarations differ");
    return 0;
}
