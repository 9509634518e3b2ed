// Colour values as the SVG reader parses them: the forms that must be
// refused whole, rather than read past their end.
#include <gtest/gtest.h>

#include "svg/SvgColor.h"

namespace vyn::host::svg {
namespace {

TEST(SvgColor, HexColoursOfAnUnknownLengthAreRefused) {
    for (const char *text : {"#", "#1", "#12", "#12345", "#1234567", "#123456789", "#1234567890abcdef0123"})
        EXPECT_FALSE(parseColor(text)) << text;
    for (const char *text : {"#123", "#1234", "#123456", "#12345678"})
        EXPECT_TRUE(parseColor(text)) << text;
}

// Inkscape's print colours: the process colour where the profile is the
// file's and there are four components, else the sRGB colour before it;
// whatever does not parse is refused whole, as any bad colour is.
TEST(SvgColor, IccColourIsTheProcessColourOfADeclaredProfileElseTheFallback) {
    ColorProfiles profiles;
    profiles.add("FOGRA39");
    const SvgColor cyan = ProcessPaint{1, 0, 0, 0};
    const SvgColor fallback = RgbPaint{0, 160 / 255.0f, 198 / 255.0f};
    struct Case {
        const char *text;
        std::optional<SvgColor> expected;
    } cases[] = {
        {"#00a0c6 icc-color(FOGRA39, 1, 0, 0, 0)", cyan},
        {"#00a0c6 ICC-COLOR( FOGRA39 ,1 0 0 0 )", cyan},
        {"#00a0c6 icc-color(FOGRA39, 1.5, -1, 0, 0)", cyan},   // clamped
        {"#00a0c6 icc-color(Other, 1, 0, 0, 0)", fallback},     // not the file's profile
        {"#00a0c6 icc-color(FOGRA39, 1, 0, 0)", fallback},      // three: not CMYK
        {"#00a0c6 icc-color(FOGRA39, 1, 0, 0, 0, 0)", fallback},
        {"#00a0c6 icc-color(FOGRA39, 1, x, 0, 0)", fallback},
        {"#00a0c6 icc-color(FOGRA39, 1, 0, 0, 0", std::nullopt}, // not closed
        {"icc-color(FOGRA39, 1, 0, 0, 0)", std::nullopt},        // no sRGB colour
        {"#00a0c6 icc-color(FOGRA39, 1, 0, 0, 0) icc-color(FOGRA39, 0, 1, 0, 0)", std::nullopt},
        {"nonsense icc-color(FOGRA39, 1, 0, 0, 0)", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseColor(c.text, &profiles), c.expected) << c.text;
    EXPECT_EQ(parseColor("#00a0c6 icc-color(FOGRA39, 1, 0, 0, 0)"), fallback) << "no profiles known";
    const auto paint = parsePaint("url(#missing) #00a0c6 icc-color(FOGRA39, 1, 0, 0, 0)", &profiles);
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->fallbackColor, cyan);
}

} // namespace
} // namespace vyn::host::svg
