#include "svg/SvgSelectorMatcher.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "svg/SvgNumbers.h"

namespace vyn::host::svg {
namespace {

// Past this many remembered answers the memo starts again: it only saves
// time, and a sheet of many memoized rules over a large file must not hold
// an answer for every pair.
constexpr std::size_t kMemoEntries = 1u << 20;

pugi::xml_node parentElement(pugi::xml_node n) {
    const pugi::xml_node up = n.parent();
    return up.type() == pugi::node_element ? up : pugi::xml_node{};
}
pugi::xml_node previousElement(pugi::xml_node n) {
    for (n = n.previous_sibling(); n; n = n.previous_sibling())
        if (n.type() == pugi::node_element) return n;
    return {};
}
pugi::xml_node nextElement(pugi::xml_node n) {
    for (n = n.next_sibling(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return n;
    return {};
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool same(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}
bool contains(std::string_view text, std::string_view part, bool ignoreCase) {
    if (!ignoreCase) return text.find(part) != std::string_view::npos;
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char x, char y) { return lower(x) == lower(y); }) != text.end();
}

bool matchesAttribute(const AttributeSelector &wanted, pugi::xml_node element) {
    // A name written with a prefix (xlink:href) is in a namespace, which an
    // attribute selector without one never matches in a browser.
    if (wanted.name.find(':') != std::string::npos) return false;
    const pugi::xml_attribute a = element.attribute(wanted.name.c_str());
    if (!a) return false;
    const std::string_view value = a.value(), w = wanted.value;
    const bool ic = wanted.ignoreCase;
    using Match = AttributeSelector::Match;
    switch (wanted.match) {
    case Match::Exists: return true;
    case Match::Equals: return same(value, w, ic);
    case Match::Word: {
        if (w.empty() || std::any_of(w.begin(), w.end(), isSpace)) return false;
        bool found = false;
        for (std::size_t at = 0; at < value.size() && !found;) {
            while (at < value.size() && isSpace(value[at]))
                ++at;
            const std::size_t start = at;
            while (at < value.size() && !isSpace(value[at]))
                ++at;
            found = at > start && same(value.substr(start, at - start), w, ic);
        }
        return found;
    }
    case Match::DashPrefix:
        return same(value, w, ic) ||
               (value.size() > w.size() && value[w.size()] == '-' && same(value.substr(0, w.size()), w, ic));
    case Match::Prefix: return !w.empty() && value.size() >= w.size() && same(value.substr(0, w.size()), w, ic);
    case Match::Suffix:
        return !w.empty() && value.size() >= w.size() && same(value.substr(value.size() - w.size()), w, ic);
    case Match::Substring: return !w.empty() && contains(value, w, ic);
    }
    return false;
}

bool isEmpty(pugi::xml_node element) {
    for (pugi::xml_node c : element.children()) {
        if (c.type() == pugi::node_element) return false;
        if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && *c.value()) return false;
    }
    return true;
}

} // namespace

std::string_view localName(pugi::xml_node element) {
    std::string_view name = element.name();
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return name;
    return name.substr(0, colon) == "svg" ? name.substr(colon + 1) : std::string_view{};
}

bool SelectorMatcher::matches(const Selector &selector, pugi::xml_node element) {
    if (memo_.size() > kMemoEntries) memo_.clear();
    return matchSelector(selector, element);
}

bool SelectorMatcher::matchSelector(const Selector &selector, pugi::xml_node element) {
    if (selector.compounds.empty()) return false;
    if (selector.siblings) return matchesAt(selector, selector.compounds.size() - 1, element);
    if (!selector.argument) return descendantChain(selector, element);
    // A chain inside :not() is asked about each ancestor of every element
    // the outer selector tries: its answer for an element is kept.
    const Key key{&selector, element.internal_object()};
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    const bool result = descendantChain(selector, element);
    memo_[key] = result;
    return result;
}

bool SelectorMatcher::compound(const CompoundSelector &compound, pugi::xml_node element) {
    if (!compound.type.empty() && localName(element) != compound.type) return false;
    if (!compound.id.empty() && compound.id != element.attribute("id").value()) return false;
    if (!compound.classes.empty()) {
        // A few classes are looked for in the attribute; many, in a set of
        // the element's classes made once, so that the cost stays the sum of
        // the two lists, not their product.
        constexpr std::size_t kFewClasses = 8;
        if (compound.classes.size() <= kFewClasses) {
            for (const std::string &wanted : compound.classes) {
                bool found = false;
                forEachClass(element, [&](std::string_view c) { found = found || c == wanted; });
                if (!found) return false;
            }
        } else {
            std::unordered_set<std::string_view> has;
            forEachClass(element, [&](std::string_view c) { has.insert(c); });
            for (const std::string &wanted : compound.classes)
                if (!has.count(wanted)) return false;
        }
    }
    for (const AttributeSelector &a : compound.attributes)
        if (!matchesAttribute(a, element)) return false;
    for (const PseudoSelector &p : compound.pseudoClasses)
        if (!pseudoClass(p, element)) return false;
    return true;
}

bool SelectorMatcher::pseudoClass(const PseudoSelector &pseudo, pugi::xml_node element) {
    switch (pseudo.kind) {
    case PseudoClass::Root: return element.parent().type() == pugi::node_document;
    case PseudoClass::Empty: return isEmpty(element);
    case PseudoClass::FirstChild: return !previousElement(element);
    case PseudoClass::LastChild: return !nextElement(element);
    case PseudoClass::OnlyChild: return !previousElement(element) && !nextElement(element);
    case PseudoClass::FirstOfType: return position(element).typeIndex == 1;
    case PseudoClass::LastOfType: return position(element).typeFromEnd == 1;
    case PseudoClass::OnlyOfType: {
        const Position &p = position(element);
        return p.typeIndex == 1 && p.typeFromEnd == 1;
    }
    case PseudoClass::NthChild: return pseudo.nth.matches(position(element).index);
    case PseudoClass::NthLastChild: return pseudo.nth.matches(position(element).fromEnd);
    case PseudoClass::NthOfType: return pseudo.nth.matches(position(element).typeIndex);
    case PseudoClass::NthLastOfType: return pseudo.nth.matches(position(element).typeFromEnd);
    case PseudoClass::Link:
        return localName(element) == "a" && (element.attribute("href") || element.attribute("xlink:href"));
    case PseudoClass::Always: return true;
    case PseudoClass::Never: return false;
    case PseudoClass::Not:
    case PseudoClass::Is: {
        bool any = false;
        for (const Selector &s : pseudo.arguments)
            if ((any = matchSelector(s, element))) break;
        return pseudo.kind == PseudoClass::Is ? any : !any;
    }
    }
    return false;
}

// Right to left, without backtracking, for selectors of descendant and
// child combinators only: the element's ancestors are walked once, and for
// each compound, from the leftmost on, the ancestors it may stand at (with
// everything left of it matched above) are found from the previous
// compound's, so a selector costs its length times the depth, where trying
// each ancestor anew cost the depth to the power of its length.
bool SelectorMatcher::descendantChain(const Selector &selector, pugi::xml_node element) {
    const std::size_t n = selector.compounds.size();
    if (!compound(selector.compounds[n - 1], element)) return false;
    if (n == 1) return true;
    std::vector<pugi::xml_node> above; // nearest first
    for (pugi::xml_node up = parentElement(element); up; up = parentElement(up))
        above.push_back(up);
    const std::size_t depth = above.size();
    // at[k]: the compounds so far match with the current one at above[k].
    std::vector<char> at(depth, 0), next(depth, 0);
    for (std::size_t k = 0; k < depth; ++k)
        at[k] = compound(selector.compounds[0], above[k]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const char combinator = selector.combinators[i - 1];
        // Whether some ancestor above k matches what is left of compound i.
        bool anyAbove = false;
        for (std::size_t k = depth; k-- > 0;) {
            const bool linked = combinator == '>' ? k + 1 < depth && at[k + 1] : anyAbove;
            next[k] = linked && compound(selector.compounds[i], above[k]);
            anyAbove = anyAbove || at[k];
        }
        std::swap(at, next);
    }
    if (selector.combinators[n - 2] == '>') return depth > 0 && at[0];
    return std::find(at.begin(), at.end(), 1) != at.end();
}

// Compounds 0…i match, compound i at `element`.
bool SelectorMatcher::matchesAt(const Selector &selector, std::size_t i, pugi::xml_node element) {
    const Key key{&selector.compounds[i], element.internal_object()};
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    const bool result = compound(selector.compounds[i], element) && (i == 0 || linkedMatch(selector, i - 1, element));
    memo_[key] = result;
    return result;
}

// Compounds 0…j match at an element that combinator j links to `element`:
// its parent ('>'), its previous sibling ('+'), an ancestor (' ') or an
// earlier sibling ('~'). The last two are remembered for each element on
// the way, found from the nearest one already known, with no recursion
// along the way: S(x) = matchesAt(step(x)) or S(step(x)).
bool SelectorMatcher::linkedMatch(const Selector &selector, std::size_t j, pugi::xml_node element) {
    const char combinator = selector.combinators[j];
    if (combinator == '>' || combinator == '+') {
        const pugi::xml_node other = combinator == '>' ? parentElement(element) : previousElement(element);
        return other && matchesAt(selector, j, other);
    }
    const auto step = combinator == ' ' ? parentElement : previousElement;
    const void *part = &selector.combinators[j];
    std::vector<pugi::xml_node> unknown; // `element` first, then each step
    pugi::xml_node next = element;
    bool later = false; // S(next), once the loop ends
    while (true) {
        if (const auto it = memo_.find({part, next.internal_object()}); it != memo_.end()) {
            later = it->second;
            break;
        }
        unknown.push_back(next);
        next = step(next);
        if (!next) break;
    }
    for (std::size_t k = unknown.size(); k-- > 0;) {
        later = next && (later || matchesAt(selector, j, next));
        memo_[{part, unknown[k].internal_object()}] = later;
        next = unknown[k];
    }
    return later;
}

const SelectorMatcher::Position &SelectorMatcher::position(pugi::xml_node element) {
    if (const auto it = positions_.find(element.internal_object()); it != positions_.end()) return it->second;
    // Every element child of the parent at once: one pass each way.
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node c : element.parent().children())
        if (c.type() == pugi::node_element) children.push_back(c);
    std::unordered_map<std::string_view, std::uint32_t> ofType;
    for (std::size_t k = 0; k < children.size(); ++k) {
        Position &p = positions_[children[k].internal_object()];
        p.index = static_cast<std::uint32_t>(k + 1);
        p.fromEnd = static_cast<std::uint32_t>(children.size() - k);
        p.typeIndex = ++ofType[children[k].name()];
    }
    for (pugi::xml_node c : children) {
        Position &p = positions_[c.internal_object()];
        p.typeFromEnd = ofType[c.name()] - p.typeIndex + 1;
    }
    return positions_[element.internal_object()];
}

bool matches(const Selector &selector, pugi::xml_node element) {
    SelectorMatcher matcher;
    return matcher.matches(selector, element);
}

} // namespace vyn::host::svg
