/*
 * Sorts an element into an ElementKind by its local name: no name gives Nameless, a name outside
 * the SVG namespace gives Unknown, then the named kinds, the non-rendering names and the shape
 * names are tried in that order, and any other name is Unknown. The namespace check comes first,
 * so a foreign "g" is never a group.
 */
#include "svg/SvgElements.h"

#include "svg/SvgShapes.h"
#include "svg/SvgStyleSheet.h"

namespace vyn::host::svg {
namespace {

// notModelled matters only for NotModelled entries; the others keep its default.
struct NamedKind {
    std::string_view name;
    ElementKind kind;
    NotModelled notModelled = {};
};

// Names are matched exactly, case and all, by a linear scan.
constexpr NamedKind kNamedKinds[] = {
    {"g", ElementKind::Group},
    {"a", ElementKind::Anchor},
    {"switch", ElementKind::Switch},
    {"svg", ElementKind::Svg},
    {"text", ElementKind::Text},
    {"use", ElementKind::Use},
    {"symbol", ElementKind::Symbol},
    {"image", ElementKind::NotModelled, NotModelled::Image},
    {"foreignObject", ElementKind::NotModelled, NotModelled::ForeignObject},
    {"animate", ElementKind::NotModelled, NotModelled::Animation},
    {"animateTransform", ElementKind::NotModelled, NotModelled::Animation},
    {"animateMotion", ElementKind::NotModelled, NotModelled::Animation},
    {"set", ElementKind::NotModelled, NotModelled::Animation},
    {"animateColor", ElementKind::NotModelled, NotModelled::Animation},
    {"video", ElementKind::NotModelled, NotModelled::Media},
    {"audio", ElementKind::NotModelled, NotModelled::Media},
    {"iframe", ElementKind::NotModelled, NotModelled::Media},
    {"canvas", ElementKind::NotModelled, NotModelled::Media},
};

// Elements never drawn where they stand, though other elements may refer to them.
constexpr std::string_view kNonRendering[] = {
    "defs",      "clipPath", "mask",  "marker", "pattern",  "linearGradient", "radialGradient",
    "filter",    "style",    "title", "desc",   "metadata", "script",         "font",
    "font-face", "cursor",   "view",  "stop",   "mpath",    "feImage", "color-profile", "solidcolor"};

} // namespace

ElementType elementType(pugi::xml_node element, const Namespaces &namespaces) {
    const std::string_view name = localName(element);
    if (name.empty()) return {ElementKind::Nameless, name};
    if (!namespaces.isSvg(element)) return {ElementKind::Unknown, name};
    for (const NamedKind &k : kNamedKinds)
        if (k.name == name) return {k.kind, name, k.notModelled};
    for (std::string_view k : kNonRendering)
        if (k == name) return {ElementKind::NonRendering, name};
    // Shape names are tried only after both tables.
    if (isShape(name)) return {ElementKind::Shape, name};
    return {ElementKind::Unknown, name};
}

} // namespace vyn::host::svg
