/*
 * Turns fill and stroke values into model paints. server() resolves each url(#id) once, following
 * the element's href chain. It makes a gradient, pattern or custom colour in the Document, or a
 * solid colour, and caches the result, misses included, in servers_. paint() then places that
 * cached server on each element using the element's bounding box and its map to the document. It
 * turns to the paint's fallback only when the server is missing. elements() reports what was made
 * and the ids it came from.
 */
#include "svg/SvgPaintServers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "svg/SvgNumbers.h"
#include "svg/SvgStyleSheet.h"

namespace vyn::host::svg {

namespace {

// Radians to degrees: every atan2 result is multiplied by this before it is stored.
constexpr double kDegrees = 180 / 3.14159265358979323846;
// The chain holds at most this many elements, counting the first, so even a loop-free chain stops
// after 32.
constexpr std::size_t kMaxHrefChain = 32;

// The element and the ones its href chain leads to, nearest first, with the
// chain cut where it loops or leaves the kind of element it started with.
std::vector<pugi::xml_node> hrefChain(pugi::xml_node element, const FindById &find,
                                      const Namespaces &namespaces, bool gradients) {
    std::vector<pugi::xml_node> chain{element};
    while (chain.size() < kMaxHrefChain) {
        const std::string_view href = hrefOf(chain.back(), namespaces);
        if (href.empty()) break;
        const pugi::xml_node next = find(href);
        // A missing id, a non-SVG target, or a target already in the chain ends it. The last test
        // is what keeps a → b → a from cycling.
        if (!next || !namespaces.isSvg(next) || std::find(chain.begin(), chain.end(), next) != chain.end())
            break;
        const std::string_view kind = localName(next);
        const bool isGradient = kind == "linearGradient" || kind == "radialGradient";
        // Gradients may mix kinds, so a radialGradient may take a linearGradient's stops; a
        // pattern chain holds only patterns.
        if (gradients ? !isGradient : kind != "pattern") break;
        chain.push_back(next);
    }
    return chain;
}

pugi::xml_attribute inherited(const std::vector<pugi::xml_node> &chain, const char *name) {
    // Nearest first: the element's own attribute beats any it inherits through href. No match
    // gives an empty attribute, whose value reads as "".
    for (pugi::xml_node n : chain)
        if (pugi::xml_attribute a = n.attribute(name)) return a;
    return {};
}

double coordinate(std::string_view text, double fallback, bool boxUnits, double viewport) {
    // Blank text keeps the default the caller passes, such as 100% for x2.
    if (trimmed(text).empty()) return fallback;
    if (boxUnits) {
        // Fractions of the box: "50%" is 0.5.
        const auto v = parseLength(text, 1, 16);
        return v.value_or(fallback);
    }
    return parseLength(text, viewport).value_or(fallback);
}

// Maps the unit square onto the box, (0,0) to (left,top) and (1,1) to (right,bottom); with no box
// it is a default Affine.
Affine boxMatrix(const std::optional<Box> &box) {
    if (!box) return {};
    return {box->right - box->left, 0, 0, box->bottom - box->top, box->left, box->top};
}

bool keepsAngles(const Affine &m) {
    // True for a rotation with equal scales (a = d, b = -c) or its mirror image (a = -d, b = c).
    // Example: {2,0,0,2} passes, while {2,0,0,3} and the skew {1,0,0.5,1} fail. The tolerance
    // scales with the largest entry, so big and small matrices are judged alike; the 1e-300 floor
    // keeps it above zero.
    const double scale = std::max({std::fabs(m.a), std::fabs(m.b), std::fabs(m.c), std::fabs(m.d)});
    const double tolerance = 1e-9 * std::max(scale, 1e-300);
    return (std::fabs(m.a - m.d) <= tolerance && std::fabs(m.b + m.c) <= tolerance) ||
           (std::fabs(m.a + m.d) <= tolerance && std::fabs(m.b - m.c) <= tolerance);
}

Point pointOf(XY p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

Matrix matrixOf(const Affine &m) {
    return {static_cast<float>(m.a), static_cast<float>(m.b), static_cast<float>(m.c),
            static_cast<float>(m.d), static_cast<float>(m.e), static_cast<float>(m.f)};
}

} // namespace

Paint paintOf(const SvgColor &color) {
    if (const auto *rgb = std::get_if<RgbPaint>(&color)) return *rgb;
    return std::get<ProcessPaint>(color);
}

std::string_view hrefOf(pugi::xml_node element, const Namespaces &namespaces) {
    const std::string_view href = trimmed(namespaces.href(element).value());
    // Only a local reference counts: "#" alone, "file.svg#a" or "a" all give empty, and hrefChain
    // stops without calling find.
    return href.size() > 1 && href.front() == '#' ? href.substr(1) : std::string_view{};
}

PaintServers::PaintServers(Document &document, FindById find, const Namespaces &namespaces,
                           StyleResolver &styles, ReportBadValue warn, Point frame, double viewportWidth,
                           double viewportHeight)
    : document_(document), find_(std::move(find)), namespaces_(namespaces), styles_(styles), warn_(std::move(warn)), frame_(frame),
      width_(viewportWidth), height_(viewportHeight) {}

PaintServers::Server PaintServers::gradientServer(pugi::xml_node element, std::string_view id) {
    const std::vector<pugi::xml_node> chain = hrefChain(element, find_, namespaces_, true);
    Server s;
    s.radial = localName(element) == "radialGradient";
    // Any value other than exactly userSpaceOnUse, including none or a misspelling, means
    // objectBoundingBox.
    s.boxUnits = std::string_view(inherited(chain, "gradientUnits").value()) != "userSpaceOnUse";
    if (pugi::xml_attribute t = inherited(chain, "gradientTransform"))
        s.transform = parseTransform(t.value()).value_or(Affine{});
    static const char *const kLinear[] = {"x1", "y1", "x2", "y2"};
    static const char *const kRadial[] = {"cx", "cy", "r", "fx", "fy"};
    // Only four slots are filled for a linear gradient. Each is a view into the document's
    // attribute text, read later by gradientPaint.
    for (std::size_t i = 0; i < (s.radial ? 5u : 4u); ++i)
        s.coordinates[i] = inherited(chain, s.radial ? kRadial[i] : kLinear[i]).value();

    Gradient gradient;
    gradient.name = std::string(id);
    gradient.kind = s.radial ? GradientKind::Radial : GradientKind::Linear;
    // Stops come from the nearest element in the chain that has any SVG stop; stops on the others
    // are ignored, not merged.
    for (pugi::xml_node owner : chain) {
        for (pugi::xml_node stop : owner.children()) {
            if (localName(stop) != "stop" || !namespaces_.isSvg(stop)) continue;
            GradientStop g;
            const std::string_view offset = trimmed(stop.attribute("offset").value());
            double position = parseNumber(offset).value_or(0);
            if (!offset.empty() && offset.back() == '%')
                position = parseNumber(offset.substr(0, offset.size() - 1)).value_or(0) / 100;
            // Offsets are clamped to [0,1] and then raised to the previous stop's, so offsets
            // "50%" then "0.2" become 0.5 and 0.5.
            position = std::clamp(position, 0.0, 1.0);
            if (!gradient.stops.empty())
                position = std::max<double>(position, gradient.stops.back().position);
            g.position = static_cast<float>(position);
            const SpecifiedStyle own = styles_.specified(stop);
            // stop-color is used first. Failing that, the color property is used when stop-color
            // is currentColor and color is set; otherwise the stop is black.
            SvgColor color = RgbPaint{0, 0, 0};
            if (own.stopColor)
                color = *own.stopColor;
            else if (own.stopColorIsCurrent && own.color)
                color = *own.color;
            g.color = paintOf(color);
            gradient.stops.push_back(std::move(g));
        }
        if (!gradient.stops.empty()) break;
    }
    // Finds again, by the same test, the element the stops were taken from, so its swatch
    // attribute can be read.
    const auto owner = std::find_if(chain.begin(), chain.end(), [&](pugi::xml_node n) {
        for (pugi::xml_node stop : n.children())
            if (localName(stop) == "stop" && namespaces_.isSvg(stop)) return true;
        return false;
    });
    const bool swatch =
        owner != chain.end() &&
        std::string_view(namespaces_.attribute(*owner, kInkscapeNamespace, "swatch").value()) == "solid";
    if (gradient.stops.empty()) {
        s.kind = Server::Kind::None; // a gradient without stops paints nothing
    } else if (swatch && gradient.stops.size() == 1) {
        // Inkscape's swatch: one stop, the colour every use of it shares.
        const GradientStop &stop = gradient.stops.front();
        // The stop's Paint is turned back into an SvgColor for swatchServer; any other paint kind
        // leaves the default RgbPaint.
        SvgColor color = RgbPaint{};
        if (const auto *rgb = std::get_if<RgbPaint>(&stop.color)) color = *rgb;
        if (const auto *cmyk = std::get_if<ProcessPaint>(&stop.color)) color = *cmyk;
        // Replaces s wholesale, so the units, transform and coordinates read above are dropped.
        s = swatchServer(*owner, color);
    } else if (gradient.stops.size() == 1) {
        s.kind = Server::Kind::Solid; // one stop paints its colour
        s.solid = gradient.stops.front().color;
    } else {
        s.kind = Server::Kind::Gradient;
        // Two or more stops make a Gradient in the document, named after the url's id.
        s.gradient = document_.addGradient(std::move(gradient));
    }
    return s;
}

PaintServers::Server PaintServers::patternServer(pugi::xml_node element, std::string_view id) {
    const std::vector<pugi::xml_node> chain = hrefChain(element, find_, namespaces_, false);
    Server s;
    s.kind = Server::Kind::Pattern;
    s.boxUnits = std::string_view(inherited(chain, "patternUnits").value()) != "userSpaceOnUse";
    if (pugi::xml_attribute t = inherited(chain, "patternTransform"))
        s.transform = parseTransform(t.value()).value_or(Affine{});
    s.coordinates[0] = inherited(chain, "x").value();
    s.coordinates[1] = inherited(chain, "y").value();
    // Only the pattern's placement is read here: units, transform, x and y. The Pattern added
    // carries just the id as its name.
    s.pattern = document_.addPattern(Pattern{std::string(id)});
    return s;
}

PaintServers::Server PaintServers::swatchServer(pugi::xml_node element, const SvgColor &color) {
    Server s;
    s.kind = Server::Kind::Swatch;
    // There is one custom colour per defining element. A second call for the same element reuses
    // the first colour, whatever color it is given.
    auto [at, fresh] = swatches_.try_emplace(element.internal_object());
    if (fresh) {
        CustomColor custom;
        std::string_view name = namespaces_.attribute(element, kInkscapeNamespace, "label").value();
        // Named by inkscape:label, else by the id, which may be empty.
        if (name.empty()) name = element.attribute("id").value();
        custom.name = std::string(name);
        custom.kind = CustomColorKind::Process;
        if (const auto *rgb = std::get_if<RgbPaint>(&color))
            custom.color = *rgb;
        else
            custom.color = std::get<ProcessPaint>(color);
        // The stored id is empty when the element has no id, and elements() then leaves it out.
        at->second = {document_.addCustomColor(std::move(custom)), element.attribute("id").value()};
    }
    s.solid = CustomPaint{at->second.color, 0};
    return s;
}

const PaintServers::Server &PaintServers::server(std::string_view id, std::string_view where) {
    // Cached by id, misses included, so each id is resolved and warned of at most once. The map
    // keeps the view, so the id's characters must outlive this object.
    if (const auto it = servers_.find(id); it != servers_.end()) return it->second;
    Server s;
    const pugi::xml_node element = find_(id);
    // A missing or non-SVG element gives an empty kind and takes the warning branch, caching a
    // Missing server.
    const std::string_view kind = element && namespaces_.isSvg(element) ? localName(element) : std::string_view{};
    if (kind == "linearGradient" || kind == "radialGradient")
        s = gradientServer(element, id);
    else if (kind == "pattern")
        s = patternServer(element, id);
    else if (kind == "solidcolor") {
        // SVG 2's named colour: solid-color, black when unset.
        const SpecifiedStyle own = styles_.specified(element);
        SvgColor color = RgbPaint{0, 0, 0};
        if (own.solidColor)
            color = *own.solidColor;
        else if (own.solidColorIsCurrent && own.color)
            color = *own.color;
        s = swatchServer(element, color);
    }
    else
        warn_(where,
              "url(#" + std::string(id) + ") names no gradient or pattern; the paint's fallback is used");
    return servers_.emplace(id, s).first->second;
}

PaintServerElements PaintServers::elements() const {
    PaintServerElements out;
    for (const auto &[id, s] : servers_) {
        // Only servers that made a model object are listed here. Solid, Swatch, None and Missing
        // add nothing; swatches are listed from swatches_ below.
        if (s.kind == Server::Kind::Gradient) out.gradients.emplace(s.gradient, std::string(id));
        if (s.kind == Server::Kind::Pattern) out.patterns.emplace(s.pattern, std::string(id));
    }
    for (const auto &[element, swatch] : swatches_)
        if (!swatch.id.empty()) out.customColors.emplace(swatch.color, std::string(swatch.id));
    return out;
}

Paint PaintServers::paint(const PaintValue &value, const SvgColor &currentColor,
                          const std::optional<Box> &box, const Affine &toDocument) {
    switch (value.kind) {
    case PaintValue::Kind::None: return NoPaint{};
    case PaintValue::Kind::Color: return paintOf(value.color);
    case PaintValue::Kind::CurrentColor: return paintOf(currentColor);
    case PaintValue::Kind::Url: break;
    }
    // No file but the input is ever opened: a server in another file is
    // missing, as a browser finds it when that file cannot be loaded.
    static const Server kMissing{};
    // externals_ makes the warning once per id, and the server is then treated as Missing so the
    // fallback applies.
    if (value.external && externals_.insert(value.id).second)
        warn_(value.id, "url(" + std::string(value.id) +
                            ") is in another file, which is never read; the paint's fallback is used");
    const Server &s = value.external ? kMissing : server(value.id, value.id);
    const bool boxNeeded =
        s.boxUnits && (s.kind == Server::Kind::Gradient || s.kind == Server::Kind::Pattern);
    // A box-relative server on an element without area paints nothing, as in SVG.
    const bool boxless = boxNeeded && (!box || box->right <= box->left || box->bottom <= box->top);
    switch (s.kind) {
    case Server::Kind::Gradient:
        if (!boxless) return gradientPaint(s, box, toDocument);
        return NoPaint{};
    case Server::Kind::Pattern:
        if (!boxless) return patternPaint(s, box, toDocument);
        return NoPaint{};
    case Server::Kind::Solid:
    case Server::Kind::Swatch: return s.solid;
    case Server::Kind::None: return NoPaint{};
    case Server::Kind::Missing: break;
    }
    // Only a Missing server reaches here. With no fallback nothing is painted; otherwise the
    // fallback is painted as if it were written alone.
    if (!value.hasFallback) return NoPaint{};
    PaintValue fallback;
    fallback.kind = value.fallbackKind;
    fallback.color = value.fallbackColor;
    return paint(fallback, currentColor, box, toDocument);
}

Paint PaintServers::gradientPaint(const Server &s, const std::optional<Box> &box,
                                  const Affine &toDocument) const {
    // Composes the gradientTransform, the unit-square-to-box matrix (box units only), the
    // element's map to the document and a shift by -frame. Coordinates therefore come out relative
    // to frame.
    const Affine toFrame = Affine::translate(-frame_.h, -frame_.v) * toDocument *
                           (s.boxUnits ? boxMatrix(box) : Affine{}) * s.transform;
    auto c = [&](int i, double fallback, double viewport) {
        return coordinate(s.coordinates[i], fallback, s.boxUnits, viewport);
    };
    // In box units lengths are fractions of the box, so the percentage base is 1; otherwise
    // percentages refer to the viewport.
    const double w = s.boxUnits ? 1 : width_, h = s.boxUnits ? 1 : height_;
    // The base for r's percentages is the viewport's normalised diagonal. For 300×400, hypot is
    // 500 and the base about 353.55, so the default r of 50% is about 176.8.
    const double diagonal = s.boxUnits ? 1 : std::hypot(width_, height_) / std::sqrt(2.0);
    GradientPaint g;
    g.gradient = s.gradient;
    g.frame = frame_;
    if (!s.radial) {
        // Defaults are x1 = y1 = y2 = 0 and x2 = 100%, a left-to-right ramp across the box or
        // viewport.
        const XY start{c(0, 0, w), c(1, 0, h)}, end{c(2, w, w), c(3, 0, h)};
        // With no skew and equal scales the line maps to the page directly; otherwise it stays in
        // gradient space and the matrix carries it.
        if (keepsAngles(toFrame)) {
            const XY a = toFrame.apply(start), b = toFrame.apply(end);
            g.origin = pointOf(a);
            g.angle = static_cast<float>(std::atan2(b.y - a.y, b.x - a.x) * kDegrees);
            g.length = static_cast<float>(std::hypot(b.x - a.x, b.y - a.y));
        } else {
            g.origin = pointOf(start);
            g.angle = static_cast<float>(std::atan2(end.y - start.y, end.x - start.x) * kDegrees);
            g.length = static_cast<float>(std::hypot(end.x - start.x, end.y - start.y));
            g.matrix = matrixOf(toFrame);
        }
        return g;
    }
    const XY centre{c(0, 0.5 * w, w), c(1, 0.5 * h, h)};
    const double radius = c(2, 0.5 * diagonal, diagonal);
    // The focus defaults to the centre, so an unset fx and fy give a zero highlight length.
    const XY focus{c(3, centre.x, w), c(4, centre.y, h)};
    if (keepsAngles(toFrame)) {
        const XY o = toFrame.apply(centre), f = toFrame.apply(focus);
        g.origin = pointOf(o);
        // The angle is the matrix's rotation, and sqrt|det| is its uniform scale. For a 2× scale
        // with any rotation det is 4, so r = 10 becomes 20.
        g.angle = static_cast<float>(std::atan2(toFrame.b, toFrame.a) * kDegrees);
        g.length = static_cast<float>(radius * std::sqrt(std::fabs(toFrame.determinant())));
        g.highlightAngle = static_cast<float>(std::atan2(f.y - o.y, f.x - o.x) * kDegrees);
        g.highlightLength = static_cast<float>(std::hypot(f.x - o.x, f.y - o.y));
    } else {
        // The angle is left at its default here; origin, radius and focus stay in gradient space.
        g.origin = pointOf(centre);
        g.length = static_cast<float>(radius);
        g.highlightAngle = static_cast<float>(std::atan2(focus.y - centre.y, focus.x - centre.x) * kDegrees);
        g.highlightLength = static_cast<float>(std::hypot(focus.x - centre.x, focus.y - centre.y));
        g.matrix = matrixOf(toFrame);
    }
    return g;
}

Paint PaintServers::patternPaint(const Server &s, const std::optional<Box> &box,
                                 const Affine &toDocument) const {
    // In box units these are fractions, and paint() calls this only with a box of positive area in
    // that case. Example: left 10, width 200 and x "25%" give 0.25, then 10 + 0.25 × 200 = 60.
    double x = coordinate(s.coordinates[0], 0, s.boxUnits, width_);
    double y = coordinate(s.coordinates[1], 0, s.boxUnits, height_);
    if (s.boxUnits && box) {
        x = box->left + x * (box->right - box->left);
        y = box->top + y * (box->bottom - box->top);
    }
    PatternPaint p;
    p.pattern = s.pattern;
    p.transform = matrixOf(toDocument * s.transform * Affine::translate(x, y));
    return p;
}

} // namespace vyn::host::svg
