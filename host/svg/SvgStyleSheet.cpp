/*
 * Parses the CSS text of style elements into rules, one per selector of each list, then, in
 * finish(), drops declarations that a later rule of the same text overrides, ranks the rest by
 * specificity and arrival, and indexes them by the key of their rightmost compound.
 * matchingRules() looks up an element's id, classes and local name plus the universal list, and
 * merges the hits by rank. Every add() must come before finish(), and finish() before matching.
 * Where CSS holds comments, a blanked copy of the same length is parsed instead, and original()
 * maps pointers in it back.
 */
#include "svg/SvgStyleSheet.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "svg/SvgNumbers.h"

namespace vyn::host::svg {

std::optional<Declaration> declarationOf(std::string_view text) {
    // The name ends at the first colon, so colons in the value, as in url(a:b), stay in the value.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Declaration d;
    d.name = trimmed(text.substr(0, colon));
    d.value = trimmed(text.substr(colon + 1));
    if (d.name.empty()) return std::nullopt;
    // Only the text after the last '!' is checked, trimmed and case-insensitively: "red !
    // important" gives red, important, while "red !importantx" keeps its whole text and is not
    // important.
    const std::size_t bang = d.value.rfind('!');
    if (bang != std::string_view::npos &&
        equalsIgnoringCase(trimmed(d.value.substr(bang + 1)), "important")) {
        d.important = true;
        d.value = trimmed(d.value.substr(0, bang));
    }
    return d;
}

std::vector<Declaration> parseDeclarations(std::string_view block) {
    std::vector<Declaration> all;
    forEachDeclaration(block, [&](const Declaration &d) { all.push_back(d); });
    return all;
}

namespace {

// Skips an at-rule: up to its ';', or its whole block.
std::size_t endOfAtRule(std::string_view css, std::size_t i) {
    // A ';' before any '{' ends a statement at-rule such as @import; otherwise braces are counted
    // so that a block with nested rules, as in @media print { a { fill: red } }, is skipped whole.
    // Unbalanced input runs to the end.
    for (; i < css.size(); ++i) {
        if (css[i] == ';') return i + 1;
        if (css[i] == '{') {
            int depth = 0;
            for (; i < css.size(); ++i) {
                if (css[i] == '{') ++depth;
                if (css[i] == '}' && --depth == 0) return i + 1;
            }
        }
    }
    return css.size();
}

} // namespace

void StyleSheet::add(std::string_view css) {
    // Comments are blanked with spaces in a copy of the same length, so offsets in the copy match
    // the original; an unclosed comment blanks the rest. copies_ is a deque, so strings already
    // added keep their addresses and the views rules hold into them stay valid.
    if (css.find("/*") != std::string_view::npos) {
        std::string &copy = copies_.emplace_back(css);
        for (std::size_t open = copy.find("/*"); open != std::string::npos; open = copy.find("/*", open)) {
            const std::size_t close = copy.find("*/", open + 2);
            const std::size_t end = close == std::string::npos ? copy.size() : close + 2;
            std::fill(copy.begin() + static_cast<std::ptrdiff_t>(open),
                      copy.begin() + static_cast<std::ptrdiff_t>(end), ' ');
            open = end;
        }
        copiedFrom_.emplace_back(copy.data(), css.data());
        css = copy;
    }
    std::size_t i = 0;
    while (i < css.size()) {
        while (i < css.size() && isSpace(css[i]))
            ++i;
        // The HTML comment markers are skipped as tokens, leaving what they enclose to be parsed
        // as CSS.
        if (css.substr(i, 4) == "<!--") {
            i += 4;
            continue;
        }
        if (css.substr(i, 3) == "-->") {
            i += 3;
            continue;
        }
        if (i >= css.size()) break;
        if (css[i] == '@') {
            i = endOfAtRule(css, i);
            continue;
        }
        // A block ends at the first '}' after its '{'; without one it runs to the end of the text,
        // so "a{fill:red" still gives a rule.
        const std::size_t open = css.find('{', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = std::min(css.find('}', open), css.size());
        const std::vector<Declaration> declarations =
            parseDeclarations(css.substr(open + 1, close - open - 1));
        addRule(css.substr(i, open - i), declarations);
        i = close == css.size() ? close : close + 1;
    }
}

void StyleSheet::addRule(std::string_view selectors, const std::vector<Declaration> &declarations) {
    if (declarations.empty()) return; // it decides nothing, known or not
    // One selector a browser does not know drops the whole rule: no
    // selector of its list is added.
    std::string_view unknown;
    auto list = parseSelectorList(selectors, &unknown);
    if (!list) {
        // unknownSeen_ lets each unknown selector text be reported once.
        if (unknownSeen_.insert(unknown).second) unknown_.push_back(unknown);
        return;
    }
    // Each selector of the list becomes its own rule with a copy of the declarations and its place
    // in arrival as order; texts[k] is taken as the written text of the k-th parsed selector.
    const std::vector<std::string_view> texts = splitSelectorList(selectors);
    for (std::size_t k = 0; k < list->size(); ++k)
        rules_.push_back({std::move((*list)[k]), texts[k], static_cast<std::uint32_t>(rules_.size()), declarations});
}

void StyleSheet::finish() {
    // Latest first: what a rule of the same text declares later is seen
    // before the earlier declaration it overrides.
    std::unordered_map<std::string_view, std::unordered_set<std::string_view>> normal, important;
    for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
        auto &laterNormal = normal[rule->text], &laterImportant = important[rule->text];
        std::vector<Declaration> live;
        for (auto d = rule->declarations.rbegin(); d != rule->declarations.rend(); ++d) {
            // A declaration is dropped when a later rule of the same text, or a later declaration
            // in this same block, names it with !important, or when it is not important and a
            // later one names it without. For example a{fill:red} a{fill:blue} drops red, but
            // a{fill:red !important} a{fill:blue} keeps both.
            const bool overridden = laterImportant.count(d->name) || (!d->important && laterNormal.count(d->name));
            if (!overridden) live.push_back(*d);
            (d->important ? laterImportant : laterNormal).insert(d->name);
        }
        // The block was walked backwards, so the kept declarations are reversed to restore its
        // order.
        std::reverse(live.begin(), live.end());
        rule->declarations = std::move(live);
    }
    ranked_.clear();
    byId_.clear();
    byClass_.clear();
    byType_.clear();
    universal_.clear();
    for (Rule &rule : rules_)
        if (!rule.declarations.empty()) ranked_.push_back(&rule);
    // stable_sort keeps rules of equal specificity in the order they were added, the cascade's
    // second key.
    std::stable_sort(ranked_.begin(), ranked_.end(), [](const Rule *x, const Rule *y) {
        return x->selector.specificity < y->selector.specificity;
    });
    for (std::size_t r = 0; r < ranked_.size(); ++r) {
        // Ranks are handed out ascending, so every list index() builds is ascending too.
        ranked_[r]->rank = static_cast<std::uint32_t>(r);
        index(*ranked_[r]);
    }
}

void StyleSheet::index(const Rule &rule) {
    const CompoundSelector &key = rule.selector.compounds.back();
    // A rule goes in one list only: a compound with an id is found by the id alone, and one with
    // classes by its first class; the matcher checks the rest of the selector.
    if (!key.id.empty())
        byId_[key.id].push_back(rule.rank);
    else if (!key.classes.empty())
        byClass_[key.classes.front()].push_back(rule.rank);
    else if (!key.type.empty())
        byType_[key.type].push_back(rule.rank);
    else
        universal_.push_back(rule.rank);
}

void StyleSheet::matchingRules(pugi::xml_node element, std::vector<const Rule *> &out) const {
    out.clear();
    if (ranked_.empty()) return;
    // Each index's matches are in cascade order already: merging each run
    // into those before it keeps the whole in order.
    auto consider = [&](const std::vector<std::uint32_t> &candidates) {
        // Each candidate list is ascending, so the matches appended form a sorted run, and merging
        // it with what out already holds keeps out sorted by rank.
        const auto before = static_cast<std::ptrdiff_t>(out.size());
        for (std::uint32_t r : candidates)
            if (matcher_.matches(ranked_[r]->selector, element)) out.push_back(ranked_[r]);
        std::inplace_merge(out.begin(), out.begin() + before, out.end(),
                           [](const Rule *x, const Rule *y) { return x->rank < y->rank; });
    };
    auto lookUp = [&](const std::unordered_map<std::string_view, std::vector<std::uint32_t>> &map,
                      std::string_view key) {
        if (map.empty() || key.empty()) return;
        if (const auto it = map.find(key); it != map.end()) consider(it->second);
    };
    // Since each rule lives in one list only, looking up each list once yields no rule twice.
    lookUp(byId_, element.attribute("id").value());
    if (!byClass_.empty()) {
        // Each class once, however often the attribute says it.
        std::unordered_set<std::string_view> seen;
        forEachClass(element, [&](std::string_view c) {
            if (seen.insert(c).second) lookUp(byClass_, c);
        });
    }
    lookUp(byType_, localName(element));
    consider(universal_);
}

std::optional<const char *> StyleSheet::original(const char *p) const {
    for (std::size_t i = 0; i < copiedFrom_.size(); ++i) {
        const std::string &copy = copies_[i];
        // The end is inclusive, so a pointer one past the copy maps to one past the original; the
        // two texts have the same length, so the offset carries over.
        if (p >= copy.data() && p <= copy.data() + copy.size())
            return copiedFrom_[i].second + (p - copy.data());
    }
    return std::nullopt;
}

} // namespace vyn::host::svg
