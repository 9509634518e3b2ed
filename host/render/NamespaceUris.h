// NamespaceUris.h — the XML namespaces SVG files use, by their URIs: what
// the reader resolves prefixes against and what the writers declare.
#pragma once

namespace vyn::host {

inline constexpr char kSvgNamespace[] = "http://www.w3.org/2000/svg";
inline constexpr char kInkscapeNamespace[] = "http://www.inkscape.org/namespaces/inkscape";
inline constexpr char kXlinkNamespace[] = "http://www.w3.org/1999/xlink";
inline constexpr char kSodipodiNamespace[] = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";
inline constexpr char kXmlNamespace[] = "http://www.w3.org/XML/1998/namespace";

} // namespace vyn::host
