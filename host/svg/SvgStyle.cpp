/*
 * Finds, for one element, which value of each property this reader uses wins the cascade, then
 * turns those winners into computed values inherited from the parent's. specified() walks
 * presentation attributes, then the sheet's matching rules, then the style attribute, and holds
 * !important values back until last. parse() and assign() are the steps every source goes through,
 * and valuesOf() parses a rule's declarations once and keeps them by rank. compute() starts from a
 * copy of the parent's computed style and overrides only what the element itself sets. Rules match
 * only once the sheet is finished.
 */
#include "svg/SvgStyle.h"

#include <algorithm>
#include <cmath>

#include "svg/SvgNumbers.h"

namespace vyn::host::svg {

std::optional<Property> propertyNamed(std::string_view name) {
    // The shortest names here, fill and mask, have 4 characters, and the longest,
    // stroke-dashoffset and stroke-miterlimit, have 17, so any other length is rejected before the
    // scan. Matching is exact and case-sensitive.
    if (name.size() < 4 || name.size() > 17) return std::nullopt;
    static constexpr std::pair<std::string_view, Property> kNames[] = {
        {"fill", Property::Fill},
        {"stroke", Property::Stroke},
        {"color", Property::Color},
        {"stop-color", Property::StopColor},
        {"solid-color", Property::SolidColor},
        {"stroke-width", Property::StrokeWidth},
        {"stroke-dasharray", Property::StrokeDasharray},
        {"stroke-dashoffset", Property::StrokeDashoffset},
        {"stroke-linecap", Property::StrokeLinecap},
        {"stroke-linejoin", Property::StrokeLinejoin},
        {"stroke-miterlimit", Property::StrokeMiterlimit},
        {"fill-rule", Property::FillRule},
        {"display", Property::Display},
        {"visibility", Property::Visibility},
        {"font-family", Property::FontFamily},
        {"font-weight", Property::FontWeight},
        {"font-style", Property::FontStyle},
        {"font-size", Property::FontSize},
        {"writing-mode", Property::WritingMode},
        {"filter", Property::Filter},
        {"mask", Property::Mask},
        {"clip-path", Property::ClipPath},
        {"marker-start", Property::MarkerStart},
        {"marker-mid", Property::MarkerMid},
        {"marker-end", Property::MarkerEnd},
    };
    for (const auto &[n, p] : kNames)
        if (n == name) return p;
    return std::nullopt;
}

std::optional<ParsedValue> StyleResolver::parse(Property property, std::string_view value) {
    ParsedValue parsed;
    parsed.property = property;
    parsed.value = value;
    // inherit is accepted for every property without parsing: the paint or colour stays empty
    // while the raw text is kept, and compute() reads that as taking the parent's value.
    const bool inherit = equalsIgnoringCase(value, "inherit");
    switch (property) {
    case Property::Fill:
    case Property::Stroke:
        if (!inherit && !(parsed.paint = parsePaint(value, profiles_))) {
            report_(value, "this paint is not understood; it is ignored");
            return std::nullopt;
        }
        break;
    case Property::Color:
    case Property::StopColor:
    case Property::SolidColor:
        // currentColor also leaves the colour empty and is marked by `current` instead; for
        // stop-color and solid-color assign() keeps that mark.
        parsed.current = equalsIgnoringCase(value, "currentColor");
        if (!inherit && !parsed.current && !(parsed.color = parseColor(value, profiles_))) {
            report_(value, "this colour is not understood; it is ignored");
            return std::nullopt;
        }
        break;
    // Other properties are not checked here; compute() parses them from the raw text and keeps the
    // parent's value when they do not parse.
    default: break;
    }
    return parsed;
}

void StyleResolver::assign(SpecifiedStyle &style, const ParsedValue &parsed) {
    // Every field is overwritten, even with an empty optional, so a later inherit or currentColor
    // in the cascade clears an earlier parsed paint or colour rather than leaving it in place.
    switch (parsed.property) {
    case Property::Fill: style.fill = parsed.paint; break;
    case Property::Stroke: style.stroke = parsed.paint; break;
    case Property::Color: style.color = parsed.color; break; // currentColor: the parent's, as if not set
    case Property::StopColor:
        style.stopColor = parsed.color;
        style.stopColorIsCurrent = parsed.current;
        break;
    case Property::SolidColor:
        style.solidColor = parsed.color;
        style.solidColorIsCurrent = parsed.current;
        break;
    default: break;
    }
    // raw holds the text of the last value assigned; an empty entry means the property was never
    // set on this element.
    style.raw[static_cast<std::size_t>(parsed.property)] = parsed.value;
}

void StyleResolver::apply(SpecifiedStyle &style, Property property, std::string_view value) {
    if (const auto parsed = parse(property, value)) assign(style, *parsed);
}

const std::vector<StyleResolver::RuleValue> &StyleResolver::valuesOf(const StyleSheet::Rule &rule) {
    // The cache is grown to the sheet's number of ranked rules at the first call, so every later
    // rank already has its slot.
    if (ruleValues_.size() <= rule.rank) ruleValues_.resize(sheet_.size());
    auto &values = ruleValues_[rule.rank];
    // An engaged but empty vector means the rule was parsed and holds nothing this reader uses, so
    // it is not parsed again; a bad value in a rule is therefore reported once, not once per
    // element it matches.
    if (!values) {
        values.emplace();
        for (const Declaration &d : rule.declarations)
            if (const auto p = propertyNamed(d.name))
                if (auto parsed = parse(*p, d.value)) values->push_back({std::move(*parsed), d.important});
    }
    return *values;
}

SpecifiedStyle StyleResolver::specified(pugi::xml_node element) {
    SpecifiedStyle style;
    std::string_view styleAttribute;
    // Presentation attributes are applied first, in attribute order, so every later source
    // overrides them; the style attribute is only remembered here because its declarations rank
    // above the sheet's rules.
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (name == "style") {
            styleAttribute = a.value();
        } else if (const auto p = propertyNamed(name)) {
            apply(style, *p, trimmed(a.value()));
        }
    }
    important_.clear();
    // A rule's values are parsed the first time it matches, once.
    sheet_.matchingRules(element, rules_);
    // Rules come in cascade order, so assigning normal values one after another leaves the
    // highest-ranked one; important values are held back, in the same order, to be applied after
    // the style attribute.
    for (const StyleSheet::Rule *rule : rules_)
        for (const RuleValue &v : valuesOf(*rule)) {
            if (v.important)
                important_.push_back(&v.value);
            else
                assign(style, v.value);
        }
    std::vector<ParsedValue> &ownImportant = ownImportant_;
    ownImportant.clear();
    forEachDeclaration(styleAttribute, [&](const Declaration &d) {
        const auto p = propertyNamed(d.name);
        if (!p) return;
        if (auto parsed = parse(*p, d.value)) {
            if (d.important)
                ownImportant.push_back(std::move(*parsed));
            else
                assign(style, *parsed);
        }
    });
    // Final order, lowest to highest: presentation attributes, rules, style attribute, important
    // rule values, the style attribute's important values. For example fill="red" with
    // .a{fill:blue} and style="fill:green" ends green; with blue !important it ends blue, unless
    // the style attribute says green !important.
    for (const ParsedValue *v : important_)
        assign(style, *v);
    for (const ParsedValue &v : ownImportant)
        assign(style, v);
    return style;
}

namespace {

bool isInherit(std::string_view value) { return equalsIgnoringCase(value, "inherit"); }

// The keyword's index in `words`, or none.
std::optional<std::uint8_t> keyword(std::string_view value, std::initializer_list<std::string_view> words) {
    // Matches case-insensitively and without trimming; an empty value matches none of the words,
    // which is how compute() keeps the parent's value for an unset or inherit property.
    std::uint8_t i = 0;
    for (std::string_view w : words) {
        if (equalsIgnoringCase(value, w)) return i;
        ++i;
    }
    return std::nullopt;
}

// font-weight: a keyword, relative to the parent's (CSS Fonts' table for
// bolder and lighter), or a number from 1 to 1000.
int fontWeight(std::string_view text, int parent) {
    text = trimmed(text);
    if (equalsIgnoringCase(text, "normal")) return 400;
    if (equalsIgnoringCase(text, "bold")) return 700;
    // For example a parent weight of 400 gives 700 for bolder and 100 for lighter; a parent of 600
    // gives 900 and 400.
    if (equalsIgnoringCase(text, "bolder")) return parent < 350 ? 400 : parent < 550 ? 700 : 900;
    if (equalsIgnoringCase(text, "lighter")) return parent < 550 ? 100 : parent < 750 ? 400 : 700;
    // Numbers are truncated, so 450.7 becomes 450; a number out of range, or any other text, keeps
    // the parent's weight.
    if (const auto v = parseNumber(text); v && *v >= 1 && *v <= 1000) return static_cast<int>(*v);
    return parent;
}

} // namespace

ComputedStyle StyleResolver::compute(const SpecifiedStyle &own, const ComputedStyle &parent,
                                     double viewportSize) const {
    ComputedStyle style = parent; // every property this reader uses inherits, except these:
    // display is reset because it does not inherit; the element's own value is set at the end.
    style.displayNone = false;
    if (own.fill) style.fill = *own.fill;
    style.fillSetHere = own.fill || !own[Property::Fill].empty(); // fill: inherit is still its own
    style.strokeSetHere = own.stroke || !own[Property::Stroke].empty();
    if (own.stroke) style.stroke = *own.stroke;
    if (own.color) style.color = *own.color;
    // The raw text, or empty for inherit, so each property below that says inherit or is unset
    // keeps the parent's value copied above; so does a value that fails to parse or is out of
    // range.
    const auto raw = [&](Property p) -> std::string_view {
        const std::string_view v = own[p];
        return isInherit(v) ? std::string_view{} : v;
    };
    // Both bases given to parseLength for font-size are the parent's font size; negative sizes are
    // ignored.
    if (const auto size = raw(Property::FontSize); !size.empty())
        if (const auto v = parseLength(size, parent.fontSize, parent.fontSize); v && *v >= 0)
            style.fontSize = *v;
    // Runs after font-size so that the element's own, just computed size is one base for
    // stroke-width lengths, with viewportSize the other; negative widths are ignored.
    if (const auto width = raw(Property::StrokeWidth); !width.empty())
        if (const auto v = parseLength(width, viewportSize, style.fontSize); v && *v >= 0)
            style.strokeWidth = *v;
    if (const auto dash = raw(Property::StrokeDasharray); !dash.empty()) style.dashArray = dash;
    if (const auto offset = raw(Property::StrokeDashoffset); !offset.empty())
        if (const auto v = parseLength(offset, viewportSize, style.fontSize)) style.dashOffset = *v;
    if (const auto cap = keyword(raw(Property::StrokeLinecap), {"butt", "round", "square"})) style.cap = *cap;
    // miter-clip and arcs, indexes 3 and 4, are stored as miter, 0, so the field holds only the
    // three values it names.
    if (const auto join =
            keyword(raw(Property::StrokeLinejoin), {"miter", "round", "bevel", "miter-clip", "arcs"}))
        style.join = *join > 2 ? 0 : *join;
    if (const auto limit = raw(Property::StrokeMiterlimit); !limit.empty())
        if (const auto v = parseNumber(limit); v && *v >= 1) style.miterLimit = *v;
    if (const auto rule = keyword(raw(Property::FillRule), {"nonzero", "evenodd"}))
        style.evenOdd = *rule == 1;
    // hidden and collapse both make the element invisible.
    if (const auto visibility = keyword(raw(Property::Visibility), {"visible", "hidden", "collapse"}))
        style.visible = *visibility == 0;
    if (const auto family = raw(Property::FontFamily); !family.empty()) style.fontFamily = family;
    if (const auto weight = raw(Property::FontWeight); !weight.empty()) style.fontWeight = fontWeight(weight, parent.fontWeight);
    if (const auto slant = keyword(raw(Property::FontStyle), {"normal", "italic", "oblique"}))
        style.fontStyle = *slant == 0 ? "normal" : *slant == 1 ? "italic" : "oblique";
    // Case-sensitive prefixes: tb, tb-rl, vertical-rl and vertical-lr count as vertical; lr,
    // horizontal-tb and any other text as horizontal.
    if (const auto mode = raw(Property::WritingMode); !mode.empty())
        style.vertical = mode.substr(0, 2) == "tb" || mode.substr(0, 8) == "vertical";
    // display is not inherited, but `inherit` takes the parent's.
    const std::string_view display = own[Property::Display];
    // Any value other than none, or no value at all, shows the element, since display is not
    // inherited.
    style.displayNone =
        isInherit(display) ? parent.displayNone : equalsIgnoringCase(trimmed(display), "none");
    return style;
}

} // namespace vyn::host::svg
