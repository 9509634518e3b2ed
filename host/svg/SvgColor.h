// SvgColor.h — colours and paints as SVG and CSS write them.
//
// Opacity in any form (an alpha component, `transparent`'s zero alpha) is
// not part of a paint: a half-transparent red is the red.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_set>
#include <variant>

#include "model/Paint.h"

namespace vyn::host::svg {

// RGB components from 0 to 1 (value/255, or a percentage), or a process
// colour from device-cmyk().
using SvgColor = std::variant<RgbPaint, ProcessPaint>;

// The colour profiles a file declares (<color-profile>), by every name an
// icc-color() may call one: its `name`, its inkscape:label and its id.
class ColorProfiles {
  public:
    void add(std::string_view name) {
        if (!name.empty()) names_.insert(name);
    }
    bool declared(std::string_view name) const { return names_.count(name) > 0; }

  private:
    std::unordered_set<std::string_view> names_;
};

// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb()/rgba() with numbers or percentages,
// hsl()/hsla(), device-cmyk(), the colour keywords and `transparent` (black:
// its alpha is dropped). Not currentColor: that is the caller's to resolve.
//
// An sRGB colour may be followed by icc-color(profile, components…), as
// Inkscape writes a colour set in a print profile: with four components and
// a profile the file declares, the colour is that process (CMYK) colour;
// otherwise it is the sRGB colour before it, as a browser paints it.
std::optional<SvgColor> parseColor(std::string_view text, const ColorProfiles *profiles = nullptr);

// A fill or stroke value.
struct PaintValue {
    enum class Kind { None, Color, CurrentColor, Url };
    Kind kind = Kind::None;
    SvgColor color;
    std::string_view id; // of url(#id); the whole reference when external
    bool external = false; // url(FILE#id): in another file, which is never read
    // What a url() paints when its target is missing or not a paint server.
    Kind fallbackKind = Kind::None;
    bool hasFallback = false;
    SvgColor fallbackColor;
};

// `none`, `transparent` (nothing painted), `currentColor`, a colour, or
// url(#id) or url(FILE#id) with an optional fallback; none for anything else.
std::optional<PaintValue> parsePaint(std::string_view text, const ColorProfiles *profiles = nullptr);

} // namespace vyn::host::svg
