/*
 * Turns SVG colour and paint text into the model's colours: hex digits, named colours, rgb()/hsl()
 * functions, device-cmyk(), and an sRGB colour followed by icc-color(). parseColor trims the text
 * and first handles an icc-color() suffix. It parses the sRGB colour before it recursively, and
 * keeps a four-component process colour only when its profile is one the given ColorProfiles
 * declares. Otherwise it dispatches on '#', a bare name or a function name. Function arguments are
 * read through NumberCursor by functionArguments before rgbFunction or hslFunction converts them,
 * while device-cmyk reads its own numbers. parsePaint adds none, transparent, currentColor and
 * url() with an optional non-url fallback on top of parseColor.
 */
#include "svg/SvgColor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "svg/SvgNamedColors.h"
#include "svg/SvgNumbers.h"

namespace vyn::host::svg {
namespace {

// Returns -1 for anything that is not a hex digit, which hexColor treats as failure.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Channels arrive on a 0..255 scale, are clamped, and become 0..1 floats; 204 gives 0.8.
RgbPaint rgbFromBytes(double r, double g, double b) {
    auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 255.0) / 255.0); };
    return RgbPaint{unit(r), unit(g), unit(b)};
}

// `digits` excludes the '#'. More than eight digits is rejected before `d` is filled, so the index
// stays in bounds. With 3 or 4 digits each one times 17 doubles it ("f80" gives 255, 136, 0). The
// alpha digits of the 4- and 8-digit forms are validated but dropped. Any other length, empty
// included, gives none.
std::optional<SvgColor> hexColor(std::string_view digits) {
    int d[8];
    if (digits.size() > std::size(d)) return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((d[i] = hexDigit(digits[i])) < 0) return std::nullopt;
    switch (digits.size()) {
    case 3:
    case 4: return rgbFromBytes(d[0] * 17, d[1] * 17, d[2] * 17);
    case 6:
    case 8: return rgbFromBytes(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
    default: return std::nullopt;
    }
}

struct Argument {
    double value = 0;
    std::string_view unit; // "", "%", "deg", …
};

// The arguments of a colour function, written with commas or spaces, with
// an alpha after '/' or as a fourth comma-separated argument (dropped by the
// callers, which read only as many as they need).
std::optional<std::vector<Argument>> functionArguments(std::string_view inside) {
    std::vector<Argument> arguments;
    NumberCursor cursor(inside);
    // Each round reads a number, then a run of letters or '%' as its unit, then a separator, then
    // an optional '/' with the spaces after it. So "255 0 0 / 50%" yields four arguments.
    while (!cursor.atEnd()) {
        const auto value = cursor.number();
        // One token that is not a number fails the whole argument list.
        if (!value) return std::nullopt;
        const std::string_view rest = cursor.rest();
        std::size_t unitLength = 0;
        while (unitLength < rest.size() &&
               ((rest[unitLength] >= 'a' && rest[unitLength] <= 'z') ||
                (rest[unitLength] >= 'A' && rest[unitLength] <= 'Z') || rest[unitLength] == '%'))
            ++unitLength;
        arguments.push_back({*value, rest.substr(0, unitLength)});
        // The unit was measured on `rest`, so the cursor is moved past it one character at a time.
        for (std::size_t i = 0; i < unitLength; ++i)
            cursor.advance();
        cursor.skipSeparator();
        if (cursor.peek() == '/') {
            cursor.advance();
            cursor.skipSpaces();
        }
    }
    return arguments;
}

// A percentage is taken of 100, a plain number of `whole`. For rgb, "50%" gives 0.5 and 128 gives
// 128/255.
double unitFraction(const Argument &a, double whole) {
    return a.unit == "%" ? a.value / 100 : a.value / whole;
}

// Each channel may be a plain number or a percentage. A fourth argument (alpha) is allowed but
// ignored. rgb(50%, 0, 300) becomes 127.5, 0, 255 after clamping.
std::optional<SvgColor> rgbFunction(const std::vector<Argument> &args) {
    if (args.size() < 3 || args.size() > 4) return std::nullopt;
    double c[3];
    for (int i = 0; i < 3; ++i) {
        if (!args[i].unit.empty() && args[i].unit != "%") return std::nullopt;
        c[i] = std::clamp(unitFraction(args[i], 255), 0.0, 1.0) * 255;
    }
    return rgbFromBytes(c[0], c[1], c[2]);
}

std::optional<SvgColor> hslFunction(const std::vector<Argument> &args) {
    if (args.size() < 3 || args.size() > 4) return std::nullopt;
    // Hue units are converted to degrees: grad times 0.9, turn times 360. No unit or "deg" is
    // taken as degrees.
    double hue = args[0].value;
    if (equalsIgnoringCase(args[0].unit, "rad"))
        hue = hue * 180 / 3.14159265358979323846;
    else if (equalsIgnoringCase(args[0].unit, "grad"))
        hue = hue * 0.9;
    else if (equalsIgnoringCase(args[0].unit, "turn"))
        hue = hue * 360;
    else if (!args[0].unit.empty() && !equalsIgnoringCase(args[0].unit, "deg"))
        return std::nullopt;
    for (int i = 1; i < 3; ++i)
        if (!args[i].unit.empty() && args[i].unit != "%") return std::nullopt;
    // Saturation and lightness are divided by 100 whether or not they carry '%'.
    const double s = std::clamp(args[1].value / 100, 0.0, 1.0);
    const double l = std::clamp(args[2].value / 100, 0.0, 1.0);
    // The double fmod folds a negative hue into [0, 360) before scaling to a turn: -90 becomes
    // 270, then 0.75.
    hue = std::fmod(std::fmod(hue, 360) + 360, 360) / 360;
    // For hsl(0, 100%, 50%): q = 1 and p = 0. Red at t = 1/3 is q = 1, green at t = 0 is 0, and
    // blue at t = -1/3 wraps to 2/3, giving p = 0. The result is pure red.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    auto channel = [&](double t) {
        t = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 1.0 / 2) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    return RgbPaint{static_cast<float>(channel(hue + 1.0 / 3)), static_cast<float>(channel(hue)),
                    static_cast<float>(channel(hue - 1.0 / 3))};
}

std::optional<SvgColor> cmykFunction(std::string_view inside) {
    // A fallback colour may follow the components after a comma; it is not
    // needed, the process colour itself is what the model keeps.
    NumberCursor cursor(inside);
    double c[4];
    // Exactly four numbers are read, each a fraction or a percentage, clamped to 0..1.
    // device-cmyk(0%, 100%, 100%, 0) gives 0, 1, 1, 0. Whatever follows the fourth is not looked
    // at.
    for (double &component : c) {
        const auto value = cursor.number();
        if (!value) return std::nullopt;
        component = *value;
        if (cursor.peek() == '%') {
            cursor.advance();
            component /= 100;
        }
        component = std::clamp(component, 0.0, 1.0);
        cursor.skipSeparator();
    }
    return ProcessPaint{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                        static_cast<float>(c[3])};
}

// The process colour of "icc-color(profile, c, m, y, k)" (the text inside
// the parentheses), when the profile is one the file declares; none for
// any other profile or number of components, and for what does not parse.
std::optional<SvgColor> iccProcessColor(std::string_view inside, const ColorProfiles *profiles) {
    // The profile name is the text before the first comma. A null `profiles` or an undeclared name
    // gives none, so the caller falls back to sRGB.
    const std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos || !profiles) return std::nullopt;
    if (!profiles->declared(trimmed(inside.substr(0, comma)))) return std::nullopt;
    NumberCursor cursor(inside.substr(comma + 1));
    cursor.skipSpaces();
    double c[4];
    std::size_t count = 0;
    while (!cursor.atEnd()) {
        const auto value = cursor.number();
        // A fifth number fails. Components are clamped as written, with no percentage handling.
        if (!value || count == 4) return std::nullopt;
        c[count++] = std::clamp(*value, 0.0, 1.0);
        cursor.skipSeparator();
    }
    if (count != 4) return std::nullopt;
    return ProcessPaint{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                        static_cast<float>(c[3])};
}

// Where "icc-color(" starts in `text`, if anywhere.
std::size_t iccColorAt(std::string_view text) {
    // A case-insensitive scan from the left, so the first occurrence is found.
    constexpr std::string_view kIcc = "icc-color(";
    for (std::size_t at = 0; at + kIcc.size() <= text.size(); ++at)
        if (equalsIgnoringCase(text.substr(at, kIcc.size()), kIcc)) return at;
    return std::string_view::npos;
}

} // namespace

std::optional<SvgColor> parseColor(std::string_view text, const ColorProfiles *profiles) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    // Requires an sRGB colour before icc-color(). One at the very start is left to the function
    // dispatch below, which knows no such function.
    if (const std::size_t icc = iccColorAt(text); icc != std::string_view::npos && icc > 0) {
        const std::string_view srgb = trimmed(text.substr(0, icc));
        const std::string_view tail = trimmed(text.substr(icc));
        // One icc-color(), closed at the end, after one sRGB colour (a
        // profile's label may hold parentheses of its own).
        if (tail.back() != ')' || iccColorAt(tail.substr(1)) != std::string_view::npos) return std::nullopt;
        // Parsed without profiles, so the fallback itself can never be an ICC colour.
        const auto fallback = parseColor(srgb);
        if (!fallback) return std::nullopt;
        // 10 skips "icc-color(" and 11 also drops the closing ')'.
        const std::string_view inside = tail.substr(10, tail.size() - 11);
        if (const auto process = iccProcessColor(inside, profiles)) return process;
        return fallback;
    }
    if (text.front() == '#') return hexColor(text.substr(1));
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        // Yields black, because no alpha is kept. parsePaint catches "transparent" as no paint
        // before reaching here.
        if (equalsIgnoringCase(text, "transparent")) return RgbPaint{0, 0, 0};
        if (const auto rgb = namedColor(text))
            return rgbFromBytes((*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF);
        return std::nullopt;
    }
    if (text.back() != ')') return std::nullopt;
    const std::string_view function = trimmed(text.substr(0, open));
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    // Tried before functionArguments, since cmykFunction reads its own numbers.
    if (equalsIgnoringCase(function, "device-cmyk")) return cmykFunction(inside);
    const auto args = functionArguments(inside);
    if (!args) return std::nullopt;
    if (equalsIgnoringCase(function, "rgb") || equalsIgnoringCase(function, "rgba"))
        return rgbFunction(*args);
    if (equalsIgnoringCase(function, "hsl") || equalsIgnoringCase(function, "hsla"))
        return hslFunction(*args);
    return std::nullopt;
}

std::optional<PaintValue> parsePaint(std::string_view text, const ColorProfiles *profiles) {
    text = trimmed(text);
    PaintValue paint;
    // Both words return the default PaintValue unchanged.
    if (equalsIgnoringCase(text, "none") || equalsIgnoringCase(text, "transparent")) return paint;
    if (equalsIgnoringCase(text, "currentColor")) {
        paint.kind = PaintValue::Kind::CurrentColor;
        return paint;
    }
    // The length test rejects "url(" with nothing after it. The first ')' closes the reference.
    if (text.size() > 4 && equalsIgnoringCase(text.substr(0, 4), "url(")) {
        const std::size_t close = text.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view target = trimmed(text.substr(4, close - 4));
        if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') &&
            target.back() == target.front())
            target = target.substr(1, target.size() - 2);
        if (target.empty() || target == "#") return std::nullopt;
        paint.kind = PaintValue::Kind::Url;
        // A target not starting with '#' is external and kept whole. Otherwise the '#' is dropped,
        // so url(#grad) has id "grad".
        paint.external = target.front() != '#';
        paint.id = paint.external ? target : target.substr(1);
        const std::string_view fallback = trimmed(text.substr(close + 1));
        if (fallback.empty()) return paint;
        // A fallback that fails to parse, or is itself a url(), fails the whole paint.
        const auto alternative = parsePaint(fallback, profiles);
        if (!alternative || alternative->kind == PaintValue::Kind::Url) return std::nullopt;
        paint.hasFallback = true;
        paint.fallbackKind = alternative->kind;
        // Only the fallback's kind and colour are carried over.
        paint.fallbackColor = alternative->color;
        return paint;
    }
    const auto color = parseColor(text, profiles);
    if (!color) return std::nullopt;
    paint.kind = PaintValue::Kind::Color;
    paint.color = *color;
    return paint;
}

} // namespace vyn::host::svg
