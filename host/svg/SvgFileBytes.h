// SvgFileBytes.h — the bytes of an SVG file as the reader takes them:
// decompressed when they start with the gzip magic (.svgz), within a bound.
// Their encoding is SvgEncoding.h's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vyn::host::svg {

bool isGzip(std::string_view bytes);

// The decompressed bytes of every gzip member in `bytes`; none, with the
// reason, when the data is damaged or would exceed `maxBytes`.
std::optional<std::string> gunzip(std::string_view bytes, std::size_t maxBytes, std::string &reason);

} // namespace vyn::host::svg
