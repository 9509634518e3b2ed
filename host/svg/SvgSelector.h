// SvgSelector.h — CSS selectors as browsers read them: Selectors Level 3
// (types, '*', #ids, .classes, attribute selectors, the structural
// pseudo-classes, :not(), the four combinators) and :is()/:where() of
// Level 4, parsed into what SvgSelectorMatcher.h compares with elements.
//
// A selector a browser accepts but that can never match a static file
// (:hover, ::before) parses, and never matches; one this reader does not
// know (:lang(), ns|type, :nth-child(2n of .x)) does not parse, so that the
// rule holding it is dropped, as a browser drops it. Bounds keep hostile
// CSS cheap: see kMaxSelectorNesting and kMaxSiblingCompounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyn::host::svg {

struct Selector;

struct AttributeSelector {
    enum class Match : std::uint8_t { Exists, Equals, Word, DashPrefix, Prefix, Suffix, Substring };
    std::string name; // as written, escapes resolved
    std::string value;
    Match match = Match::Exists;
    bool ignoreCase = false; // the `i` flag
};

// An+B: the positions, from 1, that some n >= 0 gives.
struct NthIndex {
    std::int64_t a = 0, b = 0;
    bool matches(std::int64_t position) const;
};

enum class PseudoClass : std::uint8_t {
    Root,
    Empty,
    FirstChild,
    LastChild,
    OnlyChild,
    FirstOfType,
    LastOfType,
    OnlyOfType,
    NthChild,
    NthLastChild,
    NthOfType,
    NthLastOfType,
    Link,   // :link, :any-link: an <a> with an href, never visited in a static file
    Always, // :read-only, :defined: every element of a static SVG file
    Never,  // :hover, :visited, pseudo-elements: valid, never the element itself
    Not,
    Is, // :is() and :where(), which differ only in specificity
};

struct PseudoSelector {
    PseudoClass kind = PseudoClass::Never;
    NthIndex nth;
    std::vector<Selector> arguments; // of :not(), :is(), :where()
};

struct CompoundSelector {
    std::string type; // empty: any element
    std::string id;
    std::vector<std::string> classes; // each once
    std::vector<AttributeSelector> attributes;
    std::vector<PseudoSelector> pseudoClasses;
};

struct Selector {
    std::vector<CompoundSelector> compounds; // left to right
    // Between them: ' ' descendant, '>' child, '+' next sibling, '~' later sibling.
    std::vector<char> combinators;
    std::uint32_t specificity = 0; // ids, classes, types in 10-bit fields
    bool siblings = false;         // a '+' or '~': matched compound by compound through the memo
    bool argument = false;         // of :not() and the like, with combinators: answers remembered
};

// :not(:is(:not(…))) nests at most this deep.
inline constexpr std::size_t kMaxSelectorNesting = 8;
// A selector with sibling combinators has at most this many compounds: its
// matcher recurses once per compound. A descendant chain has no bound.
inline constexpr std::size_t kMaxSiblingCompounds = 64;

// One selector, or none when it is not one this reader knows.
std::optional<Selector> parseSelector(std::string_view text);

// The selectors of a list, split at its top-level commas (not those inside
// parentheses, brackets or strings), each trimmed.
std::vector<std::string_view> splitSelectorList(std::string_view text);

// A selector list as --select or a rule writes it; none when a selector in
// it is not one this reader knows (then `unknown`, if given, is that
// selector's text, or the whole list's for an empty selector).
std::optional<std::vector<Selector>> parseSelectorList(std::string_view text,
                                                       std::string_view *unknown = nullptr);

} // namespace vyn::host::svg
