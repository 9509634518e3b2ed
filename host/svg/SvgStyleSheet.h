// SvgStyleSheet.h — the CSS of <style> elements: rules of selector lists
// (SvgSelector.h) and declaration blocks.
//
// Rules are indexed by the key of their rightmost compound (id, else a
// class, else the type; a compound with none of them, `*` or `:is(.a)`, in
// the universal list), so finding the rules of an element looks at the few
// rules that can match it, not at every rule of the sheet; each index holds
// its rules in cascade order, so an element's rules are merged, not sorted.
// A rule whose list holds a selector this reader does not know is dropped
// whole, as a browser drops it, and the selector is named once in
// unknownSelectors(). At-rules are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "svg/SvgSelector.h"
#include "svg/SvgSelectorMatcher.h"

namespace vyn::host::svg {

struct Declaration {
    std::string_view name;
    std::string_view value; // without "!important"
    bool important = false;
};

// The declarations of a block (`name: value; …`), in order; empty or
// nameless ones are skipped.
std::vector<Declaration> parseDeclarations(std::string_view block);
// The same without building a list, for the style attribute of every
// element.
template <class Visit> void forEachDeclaration(std::string_view block, Visit &&visit);

// Rules are kept only for what they can still decide: a rule without
// declarations is dropped, and so is a declaration that a later rule of the
// same selector text (which matches the same elements, and wins) declares
// again with at least its importance.
class StyleSheet {
  public:
    struct Rule {
        Selector selector;
        std::string_view text; // the selector as written, trimmed
        std::uint32_t order = 0;
        std::vector<Declaration> declarations;
        std::uint32_t rank = 0; // the place in cascade order, once finished
    };

    // Adds the rules of one stretch of CSS, the text of a <style> element,
    // which must outlive the sheet.
    void add(std::string_view css);
    // After the last add(), before matchingRules() (which finds nothing
    // before it): puts the rules in cascade order once, so that no
    // element's rules are sorted again.
    void finish();
    bool empty() const { return rules_.empty(); }
    std::size_t size() const { return ranked_.size(); }

    // The rules that match, in cascade order: lower specificity first, then
    // earlier first (their ranks ascending). `out` is cleared first.
    // Every element given must be of one document.
    void matchingRules(pugi::xml_node element, std::vector<const Rule *> &out) const;

    // The selectors that dropped their rules, each text once, in the order
    // met: the offending selector of the list as written, trimmed.
    const std::vector<std::string_view> &unknownSelectors() const { return unknown_; }

    // Whether `p` points into CSS this sheet copied to blank out comments,
    // and if so where that is in the text it was copied from.
    std::optional<const char *> original(const char *p) const;

  private:
    void addRule(std::string_view selectors, const std::vector<Declaration> &declarations);
    void index(const Rule &rule);

    std::deque<Rule> rules_;
    std::vector<Rule *> ranked_; // in cascade order, after finish()
    std::deque<std::string> copies_; // CSS with comments blanked out, same length
    std::vector<std::pair<const char *, const char *>> copiedFrom_; // copy, original
    // Ranks, ascending, by the key of each rule's rightmost compound.
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> byId_, byClass_, byType_;
    std::vector<std::uint32_t> universal_;
    std::vector<std::string_view> unknown_;
    std::unordered_set<std::string_view> unknownSeen_;
    // What it remembers saves time only; matching changes nothing a caller sees.
    mutable SelectorMatcher matcher_;
};

std::optional<Declaration> declarationOf(std::string_view text);

template <class Visit> void forEachDeclaration(std::string_view block, Visit &&visit) {
    while (!block.empty()) {
        std::size_t end = 0;
        char quote = 0;
        int parentheses = 0;
        for (; end < block.size(); ++end) {
            const char c = block[end];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++parentheses;
            } else if (c == ')') {
                --parentheses;
            } else if (c == ';' && parentheses <= 0) {
                break;
            }
        }
        if (const auto declaration = declarationOf(block.substr(0, end))) visit(*declaration);
        block.remove_prefix(end < block.size() ? end + 1 : end);
    }
}

} // namespace vyn::host::svg
