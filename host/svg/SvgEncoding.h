// SvgEncoding.h — the encoding an SVG file is in, and its text as UTF-8.
//
// The reader works on UTF-8 alone. A file in another encoding (UTF-16 with
// or without a byte order mark, or a single-byte encoding its XML
// declaration names: ISO-8859-1, windows-1252, KOI8-R, ...) is turned into
// UTF-8 as it is read, through iconv, and the writer turns its output back
// into the file's own encoding, so that the bytes the file had stay the
// bytes it has. A file is read only when that round trip gives its bytes
// back exactly.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vyn::host::svg {

// The encoding a file is written in: none (UTF-8 or ASCII) needs no
// transcoding.
struct SvgTextEncoding {
    std::string name; // iconv's name for it; empty for UTF-8
    bool byteOrderMark = false;

    bool isUtf8() const { return name.empty(); }
    bool isUtf16() const { return name == "UTF-16LE" || name == "UTF-16BE"; }
};

struct EncodingProblem {
    std::size_t offset = 0; // in the UTF-8 text that could be read before it
    std::string reason;
    std::string readBefore; // the text before the problem, as UTF-8
};

struct DecodedText {
    SvgTextEncoding encoding;
    std::optional<std::string> utf8; // none: the bytes are UTF-8 already
    std::optional<EncodingProblem> problem;
};

// The file's encoding and, when it is not UTF-8, its text in UTF-8, of at
// most `maxBytes`; or why it cannot be read.
DecodedText decodeSvgText(std::string_view bytes, std::size_t maxBytes);

// `utf8` written in `encoding`. A character that the encoding cannot hold
// (the chart's own text: a "•" in a Latin-1 file) is written as a character
// reference, which XML reads as the character in any encoding. Only
// attribute values and text may hold such characters: everything copied
// from the file can be written back as it was.
std::string encodeSvgText(std::string_view utf8, const SvgTextEncoding &encoding);

} // namespace vyn::host::svg
