// The fonts of the file's text, as the reader asks for them and as this
// machine's fontconfig answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/SystemFonts.h"
#include "svg/SvgDocumentReader.h"
#include "text/Utf.h"

namespace vyn::host::svg {
namespace {

struct Asked {
    std::string families;
    int weight;
    std::string style;
};

TEST(SvgTextFonts, EachRunGetsTheFaceOfItsComputedFont) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg">
      <g font-family="'Open Sans', sans-serif" font-weight="bold">
        <text>one<tspan fill="red" font-weight="bolder" font-style="italic">two</tspan></text>
        <text font-weight="lighter">three</text>
        <text>four</text>
      </g>
      <text>plain</text>
    </svg>)";
    std::vector<Asked> asked;
    SvgReadOptions options;
    options.fontName = [&](std::string_view families, int weight, std::string_view style) {
        asked.push_back({std::string(families), weight, std::string(style)});
        return std::string(families) + "/" + std::to_string(weight) + "/" + std::string(style);
    };
    const SvgDocumentRead read = readSvgDocument(svg, "fonts.svg", options);
    ASSERT_TRUE(read.document);
    std::vector<std::string> fonts;
    for (const Layer &layer : read.document->layers())
        for (ArtId id : read.document->art(layer.group)->group()->children)
            if (const TextFrame *frame = read.document->art(id)->textFrame())
                for (const TextRun &run : frame->story.runs)
                    fonts.push_back(utf16ToUtf8(run.text) + "=" + run.features.font);
    // The default layer (the text outside the group) is the bottom one;
    // lighter than bold is regular.
    EXPECT_EQ(fonts, (std::vector<std::string>{"plain=", "one='Open Sans', sans-serif/700/normal",
                                               "two='Open Sans', sans-serif/900/italic",
                                               "three='Open Sans', sans-serif/400/normal",
                                               "four='Open Sans', sans-serif/700/normal"}));
    EXPECT_EQ(asked.size(), 3u) << "each distinct font is asked for once";
}

// fonts-dejavu-core is one of the packages the project installs.
TEST(SvgTextFonts, FontconfigNamesTheFaceABrowserDraws) {
    EXPECT_EQ(systemFaceNameFor("'DejaVu Sans', sans-serif", 700, "normal"), "DejaVu Sans Bold");
    EXPECT_EQ(systemFaceNameFor("\"DejaVu Sans\"", 400, "italic"), "DejaVu Sans Oblique");
    EXPECT_EQ(systemFaceNameFor("monospace", 400, "normal").substr(0, 6), "DejaVu");
}

} // namespace
} // namespace vyn::host::svg
