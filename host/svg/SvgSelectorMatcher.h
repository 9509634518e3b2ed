// SvgSelectorMatcher.h — whether an element matches a selector
// (SvgSelector.h), right to left, as browsers match.
//
// Only element nodes count as siblings. A matcher remembers, for the one
// document it is used with, each element's place among its siblings (found
// for all of a parent's children at once) and, for the selectors that need
// it (sibling combinators; combinators inside :is() and the like), whether
// a part of the selector matches at an element: so `.a ~ rect` over 100,000
// siblings, or `:not(g g)` over deep groups, costs each element a few
// steps, not a walk of every sibling or ancestor again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

#include "svg/SvgNumbers.h"
#include "svg/SvgSelector.h"

namespace vyn::host::svg {

// The element's name without a namespace prefix ("svg:rect" is "rect").
std::string_view localName(pugi::xml_node element);

class SelectorMatcher {
  public:
    // `element` must be of the document that every earlier call used.
    bool matches(const Selector &selector, pugi::xml_node element);

  private:
    struct Position {
        std::uint32_t index = 0, fromEnd = 0, typeIndex = 0, typeFromEnd = 0; // from 1
    };
    struct Key {
        const void *part; // a selector, or a compound or combinator of one
        const void *node;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &k) const {
            return std::hash<const void *>()(k.part) * 31 + std::hash<const void *>()(k.node);
        }
    };

    bool matchSelector(const Selector &selector, pugi::xml_node element);
    bool compound(const CompoundSelector &compound, pugi::xml_node element);
    bool pseudoClass(const PseudoSelector &pseudo, pugi::xml_node element);
    bool descendantChain(const Selector &selector, pugi::xml_node element);
    bool matchesAt(const Selector &selector, std::size_t i, pugi::xml_node element);
    bool linkedMatch(const Selector &selector, std::size_t j, pugi::xml_node element);
    const Position &position(pugi::xml_node element);

    std::unordered_map<Key, bool, KeyHash> memo_;
    std::unordered_map<const void *, Position> positions_;
};

// With a matcher of its own: for one question, not for every element.
bool matches(const Selector &selector, pugi::xml_node element);

// Each class the element's class attribute names, as often as it names it.
template <class Visit> void forEachClass(pugi::xml_node element, Visit &&visit) {
    std::string_view classes = element.attribute("class").value();
    while (!classes.empty()) {
        std::size_t start = 0;
        while (start < classes.size() && isSpace(classes[start]))
            ++start;
        std::size_t end = start;
        while (end < classes.size() && !isSpace(classes[end]))
            ++end;
        if (end > start) visit(classes.substr(start, end - start));
        classes.remove_prefix(end);
    }
}

} // namespace vyn::host::svg
