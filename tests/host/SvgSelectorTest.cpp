// CSS selectors as the style sheets and --select match them: combinators,
// where the nearest candidate ancestor is not always the one that matches;
// attribute selectors, the structural pseudo-classes, :not(), :is() and
// :where(), with their specificities; the selectors a browser drops; and no
// time exponential in the selector's length or quadratic in the siblings.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <chrono>
#include <string>

#include "svg/SvgStyleSheet.h"

namespace vyn::host::svg {
namespace {

pugi::xml_node byId(const pugi::xml_document &doc, const char *id) {
    return doc.find_node([&](pugi::xml_node n) { return std::string(n.attribute("id").value()) == id; });
}

bool selects(const pugi::xml_document &doc, const std::string &selector, const char *id) {
    const pugi::xml_node element = byId(doc, id);
    EXPECT_TRUE(element) << id;
    const auto list = parseSelectorList(selector);
    EXPECT_TRUE(list) << selector;
    if (!list) return false;
    for (const Selector &s : *list)
        if (matches(s, element)) return true;
    return false;
}

bool selects(const std::string &svg, const std::string &selector, const char *id) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(svg.c_str()));
    return selects(doc, selector, id);
}

TEST(SvgSelector, CombinatorsMatchWhereverTheAncestorsAllow) {
    // The nearest .q above #t is not below a .p; the one further up is.
    const std::string deep =
        R"(<svg><g class="p"><g class="q"><g><g class="q"><rect id="t"/></g></g></g></g></svg>)";
    const std::string apart =
        R"(<svg><g class="p"><g><g class="q"><g><g class="q"><rect id="t"/></g></g></g></g></g></svg>)";
    struct Case {
        const std::string &svg;
        const char *selector;
        bool selected;
    } cases[] = {
        {deep, ".p > .q #t", true},
        {apart, ".p > .q #t", false},
        {deep, ".p .q .q rect", true},
        {deep, ".q > rect", true},
        {deep, ".p > rect", false},
        {deep, "svg g rect", true},
        {deep, ".p > .q > g > .q > #t", true},
        {deep, ".q .p rect", false},
        {apart, ".p g .q > rect", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(selects(c.svg, c.selector, "t"), c.selected) << c.selector;
}

// Siblings are elements only: the comment, the processing instruction and
// the text between them do not count.
const char *const kFamily = R"(<svg id="root" xmlns:xlink="http://www.w3.org/1999/xlink">
  <g id="g1" class="layer">
    <!-- before the first -->
    <rect id="r1" fill="red" class="a b"/>
    <!-- between -->
    <circle id="c1" data-w="one Two"/>
    <rect id="r2" lang="en-GB" stroke="none"/>
    <text id="t1"> x </text>
    <g id="e1"/><?pi here?>
    <rect id="r3" xlink:href="#r1"/>
  </g>
  <g id="g2"><rect id="only"/></g>
  <a id="link" href="#r1"><rect id="inlink"/></a>
  <a id="nolink"/>
</svg>)";

TEST(SvgSelector, MatchesAsBrowsersDo) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kFamily));
    struct Case {
        const char *selector, *id;
        bool selected;
    } cases[] = {
        // Attributes: names and values case-sensitive, but for the i flag.
        {"[fill]", "r1", true},
        {"[fill]", "r2", false},
        {"[fill=red]", "r1", true},
        {"[fill=RED]", "r1", false},
        {"[fill=RED i]", "r1", true},
        {"[ fill = 'red' ]", "r1", true},
        {"[FILL]", "r1", false},
        {"[class~=b]", "r1", true},
        {"[class~=\"a b\"]", "r1", false},
        {"[data-w~=two]", "c1", false},
        {"[data-w~=two i]", "c1", true},
        {"[lang|=en]", "r2", true},
        {"[lang|=en-G]", "r2", false},
        {"[id^=r]", "r1", true},
        {"[id^=\"\"]", "r1", false},
        {"[id$=\"2\"]", "r2", true},
        {"[id*=nl]", "inlink", true},
        {"[id*=NL i]", "inlink", true},
        {"rect[xlink\\:href]", "r3", false}, // a prefixed attribute is in a namespace
        // Sibling combinators.
        {"rect + circle", "c1", true},
        {"circle + rect", "r2", true},
        {"rect + rect", "r3", false},
        {"circle ~ rect", "r3", true},
        {"circle ~ rect", "r1", false},
        {"#r1 ~ g", "e1", true},
        {"text + g + rect", "r3", true},
        {"g ~ g > rect", "only", true},
        {".layer + g rect", "only", true},
        {".layer + g rect", "inlink", false},
        {"g ~ a > rect", "inlink", true},
        {"#c1 ~ * ~ text", "t1", true},
        // Structural pseudo-classes.
        {":root", "root", true},
        {":root", "g1", false},
        {":first-child", "r1", true},
        {":first-child", "c1", false},
        {":last-child", "r3", true},
        {":only-child", "only", true},
        {":only-child", "r1", false},
        {"rect:first-of-type", "r1", true},
        {"rect:last-of-type", "r3", true},
        {"circle:only-of-type", "c1", true},
        {"rect:only-of-type", "r1", false},
        {":nth-child(2)", "c1", true},
        {":nth-child(odd)", "r1", true},
        {":nth-child(odd)", "c1", false},
        {":nth-child(ODD)", "r2", true},
        {":NTH-CHILD(even)", "c1", true},
        {":nth-child(-n+3)", "r2", true},
        {":nth-child(-n+3)", "t1", false},
        {":nth-child(+5)", "e1", true},
        {":nth-child( 2n + 1 )", "r2", true},
        {":nth-child(2n-1)", "r2", true},
        {":nth-child(3n)", "c1", false},
        {":nth-child(0n+1)", "r1", true},
        {":nth-child(-2)", "r1", false},
        {":nth-last-child(1)", "r3", true},
        {":nth-last-child(2n)", "e1", true},
        {"rect:nth-of-type(2)", "r2", true},
        {":nth-of-type(3)", "r3", true},
        {":nth-last-of-type(1)", "r3", true},
        {":nth-last-of-type(2)", "r2", true},
        {":empty", "e1", true},
        {":empty", "r1", true},
        {":empty", "t1", false},
        {":empty", "g1", false},
        // Negation and matches-any.
        {":not(rect)", "c1", true},
        {":not(rect)", "r1", false},
        {"rect:not(.a)", "r2", true},
        {"rect:not(.a)", "r1", false},
        {":not(g rect)", "inlink", true},
        {":not(g rect)", "only", false},
        {":not(:not(rect))", "r1", true},
        {":not(circle, text)", "r1", true},
        {":is(circle, #r2)", "r2", true},
        {":is(circle, #r2)", "r1", false},
        {":where(.a)", "r1", true},
        {":is(rect, :unknown-thing)", "r1", true}, // forgiving
        {":is(:unknown-thing)", "r1", false},
        {":is(circle + rect)", "r2", true},
        {":is(g + g, a) > rect", "only", true},
        {":is(g + g, a) > rect", "r1", false},
        // What a static file never is, and what an <a> with an href is.
        {":link", "link", true},
        {":any-link", "link", true},
        {":link", "nolink", false},
        {":visited", "link", false},
        {"rect:hover", "r1", false},
        {"rect::before", "r1", false},
        {"rect:first-line", "r1", false},
        {":read-only", "r1", true},
        {"#r1#r2", "r1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(selects(doc, c.selector, c.id), c.selected) << c.selector << " on " << c.id;
}

TEST(SvgSelector, SpecificityCountsAsBrowsersDo) {
    constexpr std::uint32_t id = 1u << 20, klass = 1u << 10, type = 1;
    struct Case {
        const char *selector;
        std::uint32_t specificity;
    } cases[] = {
        {"*", 0},
        {"* > * + *", 0},
        {"rect", type},
        {".a.a", 2 * klass},
        {"#a", id},
        {"[fill]", klass},
        {":first-child", klass},
        {":nth-child(2n+1)", klass},
        {":not(#a, .b)", id},
        {":not(.a.b)", 2 * klass},
        {":is(rect, .a)", klass},
        {":is(g rect, :bogus)", 2 * type},
        {":where(#a) rect", type},
        {"g:where(:is(#a))", type},
        {"rect::before", 2 * type},
        {"#a .b c:hover", id + 2 * klass + type},
    };
    for (const Case &c : cases) {
        const auto s = parseSelector(c.selector);
        ASSERT_TRUE(s) << c.selector;
        EXPECT_EQ(s->specificity, c.specificity) << c.selector;
    }
}

// What a browser does not accept, and what this reader does not know: both
// leave no selector, so that the rule holding one is dropped.
TEST(SvgSelector, RefusesWhatItDoesNotKnow) {
    std::string nested = "rect";
    for (std::size_t k = 0; k < kMaxSelectorNesting; ++k)
        nested = ":is(" + nested + ")";
    EXPECT_TRUE(parseSelector(nested)) << nested;
    EXPECT_FALSE(parseSelector(":not(" + nested + ")")) << "one level past the bound";
    std::string siblings = "rect";
    for (std::size_t k = 0; k < kMaxSiblingCompounds; ++k)
        siblings += " ~ rect";
    EXPECT_FALSE(parseSelector(siblings));
    for (const char *text :
         {"", "rect:lang(en)", "svg|rect", "*|rect", "|rect", "[svg|fill]", ":nth-child(2n of .a)",
          ":nth-child(+ 5)", ":nth-child(n + -1)", ":nth-child(2 n)", ":nth-child()", ":nth-child(x)",
          ":not(:bogus)", ":not()", ":not(::before)", "::bogus", ":bogus", "[fill=]", "[fill=\"red]",
          "[fill~red]", "[fill", ".1a", "#1a", "rect >", "> rect", "rect ~", "::before rect",
          "rect::before.a", "a:hover(x)", ":is(a", "rect..a", "g !rect"})
        EXPECT_FALSE(parseSelector(text)) << text;
    EXPECT_FALSE(parseSelectorList("rect,"));
    EXPECT_FALSE(parseSelectorList(", rect"));
    EXPECT_TRUE(parseSelectorList(":is(a, b), [title='x,y'], .c"));
    std::string_view unknown;
    EXPECT_FALSE(parseSelectorList("rect, g :lang(en) ,circle", &unknown));
    EXPECT_EQ(unknown, "g :lang(en)");
}

TEST(SvgSelector, EscapesInNamesAndStrings) {
    const std::string svg = R"(<svg><rect id="a:b" class="1st" title="x&quot;y"/></svg>)";
    EXPECT_TRUE(selects(svg, "#a\\:b", "a:b"));
    EXPECT_TRUE(selects(svg, ".\\31 st", "a:b"));
    EXPECT_TRUE(selects(svg, "[title=\"x\\\"y\"]", "a:b"));
    EXPECT_TRUE(selects(svg, "[title='x\\22y']", "a:b"));
}

// A rule whose list holds a selector a browser drops is dropped whole, and
// the selector is named once however many rules hold it; a valid selector
// that never matches (:hover) keeps its rule.
TEST(SvgStyleSheetRules, AnUnknownSelectorDropsItsWholeRuleOnce) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kFamily));
    const std::string css = "rect, :lang(en) { fill: red } .a { fill: blue }"
                            " :lang(en) { stroke: red } rect:hover, .a { stroke: green }"
                            " g > :nth-child(2n of .x) { fill: black }";
    StyleSheet sheet;
    sheet.add(css);
    sheet.finish();
    ASSERT_EQ(sheet.unknownSelectors().size(), 2u);
    EXPECT_EQ(sheet.unknownSelectors()[0], ":lang(en)");
    EXPECT_EQ(sheet.unknownSelectors()[1], "g > :nth-child(2n of .x)");
    std::vector<const StyleSheet::Rule *> rules;
    sheet.matchingRules(byId(doc, "r1"), rules);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->text, ".a");
    EXPECT_EQ(rules[0]->declarations[0].value, "blue");
    EXPECT_EQ(rules[1]->declarations[0].value, "green");
    sheet.matchingRules(byId(doc, "r2"), rules);
    EXPECT_TRUE(rules.empty());
}

// The sheet's index: a rule keyed by its rightmost id, class or type is
// found for the elements it matches, and one with none of them (`:is(.a)`,
// `[fill]`) from the universal list.
TEST(SvgStyleSheetRules, RulesWithoutAKeyAreStillFound) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kFamily));
    StyleSheet sheet;
    sheet.add(":is(.a) { fill: blue } [fill] { stroke: red } circle + rect { fill: green }");
    sheet.finish();
    std::vector<const StyleSheet::Rule *> rules;
    sheet.matchingRules(byId(doc, "r1"), rules);
    EXPECT_EQ(rules.size(), 2u);
    sheet.matchingRules(byId(doc, "r2"), rules);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->text, "circle + rect");
}

// 40 nested groups and a selector of many descendant steps that fails only
// at its leftmost: a backtracking matcher tries every way of placing the
// steps on the ancestors.
TEST(SvgSelector, ALongSelectorOverDeepGroupsTakesLinearTime) {
    std::string svg = "<svg>";
    for (int k = 0; k < 40; ++k)
        svg += "<g>";
    svg += R"(<rect id="t"/>)";
    for (int k = 0; k < 40; ++k)
        svg += "</g>";
    svg += "</svg>";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(selects(svg, ".no g g g g g g g g g g g g rect", "t"));
    EXPECT_TRUE(selects(svg, "svg g g g g g g g g g g g g rect", "t"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// 20,000 sibling rects, each matched with rules that look at every earlier
// sibling (`~`), count siblings (:nth-last-child) or hold a descendant
// chain inside :not(): the sheet remembers what it found for the elements
// before, so the whole costs the siblings once, not their square.
TEST(SvgStyleSheetRules, SiblingsAndNegatedChainsOverManyElementsStayLinear) {
    constexpr int kRects = 20'000;
    std::string svg = "<svg><g><g>";
    for (int k = 0; k < kRects; ++k)
        svg += "<rect/>";
    svg += R"(<circle id="c"/></g></g></svg>)";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(svg.c_str()));
    StyleSheet sheet;
    sheet.add(".no ~ rect { fill: red } rect:nth-last-child(2n) { fill: blue }"
              " :not(.no g *) { stroke: red } rect ~ circle { fill: green }");
    sheet.finish();
    std::vector<const StyleSheet::Rule *> rules;
    std::size_t matched = 0;
    const auto start = std::chrono::steady_clock::now();
    for (pugi::xml_node rect : doc.child("svg").child("g").child("g").children()) {
        sheet.matchingRules(rect, rules);
        matched += rules.size();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Half the rects are even from the end; all are not below .no; the
    // circle follows a rect.
    EXPECT_EQ(matched, kRects / 2 + kRects + 2u);
}

} // namespace
} // namespace vyn::host::svg
