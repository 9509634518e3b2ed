// The internal subset's entity declarations and their expansion: a table of
// values as a browser's XML parser expands them, of references left out, and
// of files refused, with the offset of the reference that is refused.
#include <gtest/gtest.h>

#include <chrono>

#include "svg/SvgEntities.h"
#include "svg/SvgEncoding.h"

namespace vyn::host::svg {
namespace {

const std::string kSubset = R"(<!DOCTYPE svg [
<!ENTITY red "#f00">
<!ENTITY paint "&red;">
<!ENTITY both 'a "quoted" &amp; &#38;#60;lt&#62;'>
<!ENTITY tag "&#60;g/>">
<!ENTITY self "&self;">
<!ENTITY ping "&pong;">
<!ENTITY pong "&ping;">
<!ENTITY markup "<g/>">
<!ENTITY text SYSTEM "/etc/passwd">
<!ENTITY picture SYSTEM "p.png" NDATA png>
<!ENTITY % parameter "ignored">
<!ENTITY empty "">
<!ENTITY red "#0f0">
]>)";

struct Case {
    const char *raw;
    EntityContext context;
    const char *expanded; // nullptr: refused
    const char *problemOrWarning = "";
};

TEST(SvgEntities, ExpandAsXmlSays) {
    const EntityDeclarationsRead read = readEntityDeclarations(kSubset + "<svg/>");
    ASSERT_FALSE(read.problem) << read.problem->reason;
    EXPECT_FALSE(read.declarations.declarationsUnread);
    EXPECT_EQ(read.declarations.general.count("parameter"), 0u) << "parameter entities are not general ones";

    const auto A = EntityContext::Attribute, C = EntityContext::Content;
    const Case cases[] = {
        {"&red;", A, "#f00"}, // the first declaration counts
        {"x&paint;y", A, "x#f00y"},
        // Character references in a value are replaced where it is declared,
        // entity references where it is used: "&#38;#60;" becomes "<" text,
        // "&#60;" markup.
        {"&both;", C, "a \"quoted\" & <lt>"},
        {"&tag;", C, "", "holds markup"},
        {"&lt;&#x2022;&#8226;&quot;", A, "<\xE2\x80\xA2\xE2\x80\xA2\""},
        {"&empty;|&amp", A, "|&amp"},                 // no ';': kept as written
        {"& &#xD800; &#1x;", C, "& &#xD800; &#1x;"},  // not references, or not characters
        {"&markup;z", C, "z", "holds markup"},
        {"&text;z", C, "z", "external entities are never read"},
        {"&self;", C, nullptr, "\"&self;\" refers to itself"},
        {"ab&ping;", A, nullptr, "\"&ping;\" refers to itself"},
        {"ab&nope;", A, nullptr, "\"&nope;\" is not declared"},
        {"&markup;", A, nullptr, "puts a '<' into an attribute value"},
        {"&text;", A, nullptr, "cannot stand in an attribute value"},
        {"&picture;", C, nullptr, "unparsed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raw);
        std::string warned;
        EntityExpander expander(read.declarations, 100,
                                [&](std::size_t, std::string_view reason) { warned += reason; });
        const auto expanded = expander.expand(c.raw, 1000, c.context);
        if (c.expanded) {
            ASSERT_TRUE(expanded) << expander.problem().reason;
            EXPECT_EQ(*expanded, c.expanded);
            EXPECT_NE(warned.find(c.problemOrWarning), std::string::npos) << warned;
        } else {
            ASSERT_FALSE(expanded) << *expanded;
            EXPECT_NE(expander.problem().reason.find(c.problemOrWarning), std::string::npos)
                << expander.problem().reason;
            EXPECT_EQ(expander.problem().offset, 1000u + std::string_view(c.raw).find('&'));
        }
    }
}

// An undeclared entity is an error only where every declaration is read: a
// DTD outside the file, or a parameter entity, may declare it.
TEST(SvgEntities, AnUndeclaredEntityIsLeftOutWhereDeclarationsGoUnread) {
    for (const char *doctype : {R"(<!DOCTYPE svg SYSTEM "x.dtd" [<!ENTITY a "1">]>)",
                                R"(<!DOCTYPE svg [<!ENTITY a "1"> %outside;]>)"}) {
        const EntityDeclarationsRead read = readEntityDeclarations(doctype);
        ASSERT_FALSE(read.problem) << read.problem->reason;
        EXPECT_TRUE(read.declarations.declarationsUnread) << doctype;
        std::string warned;
        EntityExpander expander(read.declarations, 0, [&](std::size_t, std::string_view r) { warned += r; });
        EXPECT_EQ(expander.expand("&a;&b;", 0, EntityContext::Attribute), "1") << doctype;
        EXPECT_NE(warned.find("\"&b;\" is not declared"), std::string::npos) << warned;
    }
}

TEST(SvgEntities, AMalformedSubsetIsRefusedWhereItGoesWrong) {
    struct Malformed {
        std::string text;
        std::size_t offset;
        const char *reason;
    } cases[] = {
        {"<!DOCTYPE svg [<!ENTITY a \"never closed>\n<svg/>", 26, "cut short"},
        {"<!DOCTYPE svg [<!ENTITY a \"1\">", 30, "cut short"},
        {"<!DOCTYPE svg [<!-- open", 15, "cut short"},
        {"<!DOCTYPE svg [<!ENTITY a \"%p;\">]><svg/>", 27, "parameter entity"},
        {"<!DOCTYPE svg [junk]><svg/>", 15, "not a declaration"},
        {"<!DOCTYPE svg [<!ENTITY a>]><svg/>", 25, "neither a value"},
    };
    for (const Malformed &c : cases) {
        SCOPED_TRACE(c.text);
        const EntityDeclarationsRead read = readEntityDeclarations(c.text);
        ASSERT_TRUE(read.problem);
        EXPECT_EQ(read.problem->offset, c.offset);
        EXPECT_NE(read.problem->reason.find(c.reason), std::string::npos) << read.problem->reason;
    }
    // Only the prolog is looked at: a DOCTYPE-like text after the root is
    // the parser's to refuse.
    EXPECT_TRUE(readEntityDeclarations("<svg/><!DOCTYPE x [").declarations.general.empty());
    EXPECT_FALSE(readEntityDeclarations("<svg/><!DOCTYPE x [").problem);
}

// Exponential and quadratic blow-ups and deep nesting stop at the bounds,
// fast, with the reference that passes them.
TEST(SvgEntities, HostileExpansionsStopAtTheBounds) {
    std::string laughs = "<!DOCTYPE svg [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    laughs += "<!ENTITY e \"\"><!ENTITY e1 \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">";
    std::string emptyLaughs = "<!ENTITY e2 \"&e1;&e1;&e1;&e1;&e1;&e1;&e1;&e1;&e1;&e1;\">";
    for (int i = 3; i < 12; ++i) {
        emptyLaughs += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            emptyLaughs += "&e" + std::to_string(i - 1) + ";";
        emptyLaughs += "\">";
    }
    laughs += emptyLaughs;
    laughs += "<!ENTITY big \"" + std::string(100'000, 'x') + "\">";
    std::string deep = "<!ENTITY d0 \"x\">";
    for (int i = 1; i <= 20; ++i)
        deep += "<!ENTITY d" + std::to_string(i) + " \"&d" + std::to_string(i - 1) + ";\">";
    const EntityDeclarationsRead read = readEntityDeclarations(laughs + deep + "]>");
    ASSERT_FALSE(read.problem) << read.problem->reason;

    std::string manyBig;
    for (int i = 0; i < 1000; ++i)
        manyBig += "&big;";
    const struct {
        std::string raw;
        const char *reason;
    } cases[] = {{"&l9;", "expand to more than 1048576 bytes"},
                 {"&e11;", "expand to more than 1048576 bytes"},
                 {manyBig, "expand to more than 1048576 bytes"},
                 {"&d20;", "nest deeper than 16"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw.substr(0, 20));
        const auto start = std::chrono::steady_clock::now();
        EntityExpander expander(read.declarations, laughs.size(), {});
        EXPECT_FALSE(expander.expand(c.raw, 0, EntityContext::Content));
        EXPECT_TRUE(expander.problem().pastBound);
        EXPECT_NE(expander.problem().reason.find(c.reason), std::string::npos) << expander.problem().reason;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    EntityExpander within(read.declarations, laughs.size(), {});
    EXPECT_EQ(within.expand("&d15;", 0, EntityContext::Content), "x") << within.problem().reason;
    // An entity expanded once is taken whole afterwards, nesting as deep
    // as it did: d10 under d15 stands 16 levels deep, under d16 17.
    EntityExpander reused(read.declarations, laughs.size(), {});
    EXPECT_EQ(reused.expand("&d10;&d15;", 0, EntityContext::Content), "xx") << reused.problem().reason;
    EXPECT_FALSE(reused.expand("&d10;&d16;", 0, EntityContext::Content));
    EXPECT_EQ(reused.problem().reason, "entities nest deeper than 16");
}

// An entity taken again warns again for what it leaves out.
TEST(SvgEntities, AnEntityUsedAgainWarnsAgain) {
    const EntityDeclarationsRead read =
        readEntityDeclarations(R"(<!DOCTYPE svg [<!ENTITY ext SYSTEM "x"><!ENTITY w "a&ext;">]>)");
    ASSERT_FALSE(read.problem) << read.problem->reason;
    std::vector<std::size_t> warnedAt;
    EntityExpander expander(read.declarations, 0, [&](std::size_t at, std::string_view) { warnedAt.push_back(at); });
    EXPECT_EQ(expander.expand("&w;-&w;", 10, EntityContext::Content), "a-a");
    EXPECT_EQ(warnedAt, (std::vector<std::size_t>{10, 14}));
}

// The chart's own characters that a file's encoding has not are written as
// references; those it has, and all of UTF-16's, as themselves.
TEST(SvgEncoding, WritesWhatTheEncodingHasNotAsReferences) {
    EXPECT_EQ(encodeSvgText("caf\xC3\xA9 Vyn\xE2\x80\xA2" "Colors \xF0\x9F\x8E\xA8", {"ISO-8859-1", false}),
              "caf\xE9 Vyn&#x2022;Colors &#x1F3A8;");
    EXPECT_EQ(encodeSvgText("\xE2\x80\xA2", {"windows-1252", false}), "\x95");
    EXPECT_EQ(encodeSvgText("<\xE2\x80\xA2", {"UTF-16LE", true}), std::string("\xFF\xFE<\0\x22\x20", 6));
}

} // namespace
} // namespace vyn::host::svg
