#include "svg/SvgEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "svg/SvgNumbers.h"

namespace vyn::host::svg {
namespace {

using namespace std::string_view_literals;

// One iconv conversion, closed when it goes.
class Converter {
  public:
    Converter(const std::string &to, const std::string &from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in` as far as it can, appending to `out`; returns how much
    // of `in` it took, and sets `error` (0: all of it) to why it stopped.
    std::size_t convert(std::string_view in, std::string &out, int &error, std::size_t maxOut) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char *from = const_cast<char *>(in.data());
        std::size_t fromLeft = in.size();
        error = 0;
        char chunk[16 * 1024];
        while (fromLeft > 0) {
            char *to = chunk;
            std::size_t toLeft = sizeof chunk;
            const std::size_t done = iconv(cd_, &from, &fromLeft, &to, &toLeft);
            out.append(chunk, sizeof chunk - toLeft);
            if (out.size() > maxOut) {
                error = EFBIG;
                break;
            }
            if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
                error = errno;
                break;
            }
        }
        return in.size() - fromLeft;
    }

  private:
    iconv_t cd_;
};

// The encoding the XML declaration names; empty when it names none.
std::string_view declaredEncoding(std::string_view bytes, std::size_t &at) {
    if (!bytes.starts_with("<?xml")) return {};
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return {};
    const std::size_t open = declaration.find_first_of("\"'", key);
    if (open == std::string_view::npos) return {};
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) return {};
    at = open + 1;
    return declaration.substr(open + 1, close - open - 1);
}

// Whether `name` is an encoding of one byte a character that writes
// ASCII's characters as ASCII does: the declaration, and all of XML's
// markup, then reads the same in it as in UTF-8.
bool isAsciiCompatibleSingleByte(const std::string &name) {
    Converter toUtf8("UTF-8", name);
    if (!toUtf8.ok()) return false;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        std::string out;
        int error = 0;
        toUtf8.convert(std::string_view(&byte, 1), out, error, 16);
        if (error == EINVAL) return false; // the byte starts a longer sequence
        const bool ascii = b == '\t' || b == '\n' || b == '\r' || (b >= 0x20 && b < 0x7F);
        if (ascii && out != std::string(1, byte)) return false;
    }
    return true;
}

std::string mib(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

EncodingProblem problemAt(std::string readBefore, std::string reason) {
    const std::size_t at = readBefore.size();
    return EncodingProblem{at, std::move(reason), std::move(readBefore)};
}

// `text` (without its byte order mark) in UTF-8, or why not: a byte the
// encoding does not have, a sequence cut short, a text too large, or bytes
// that would not come back as they were.
DecodedText decodeWith(std::string_view text, SvgTextEncoding encoding, std::size_t maxBytes) {
    DecodedText decoded;
    decoded.encoding = encoding;
    Converter toUtf8("UTF-8", encoding.name);
    std::string utf8;
    int error = 0;
    toUtf8.convert(text, utf8, error, maxBytes);
    if (error == EFBIG) {
        decoded.problem = EncodingProblem{0, "the file comes to more than " + mib(maxBytes) + " in UTF-8", {}};
        return decoded;
    }
    if (error != 0) {
        decoded.problem = problemAt(std::move(utf8), error == EINVAL ? "the file ends inside a character in " +
                                                                           encoding.name
                                                                     : "this is not a character in " +
                                                                           encoding.name);
        return decoded;
    }
    // What the writer will make of it, which must be the file's bytes.
    Converter back(encoding.name, "UTF-8");
    std::string again;
    back.convert(utf8, again, error, text.size() + 1);
    if (error != 0 || again != text) {
        std::size_t same = 0;
        while (same < again.size() && same < text.size() && again[same] == text[same])
            ++same;
        std::string before;
        toUtf8.convert(text.substr(0, same), before, error, maxBytes);
        decoded.problem = problemAt(std::move(before), "this character would not be written back as the same "
                                                       "bytes in " +
                                                           encoding.name);
        return decoded;
    }
    decoded.utf8 = std::move(utf8);
    return decoded;
}

// The names that mean UTF-8 or its ASCII subset.
bool isUtf8Name(std::string_view name) {
    for (std::string_view known : {"UTF-8", "UTF8", "US-ASCII", "ASCII"})
        if (equalsIgnoringCase(name, known)) return true;
    return false;
}

} // namespace

DecodedText decodeSvgText(std::string_view bytes, std::size_t maxBytes) {
    const auto starts = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    DecodedText decoded;
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv) || starts("<\0\0\0"sv) || starts("\0\0\0<"sv)) {
        decoded.problem = EncodingProblem{0, "the file is in UTF-32, which is not read", {}};
        return decoded;
    }
    if (starts("\xFF\xFE"sv)) return decodeWith(bytes.substr(2), {"UTF-16LE", true}, maxBytes);
    if (starts("\xFE\xFF"sv)) return decodeWith(bytes.substr(2), {"UTF-16BE", true}, maxBytes);
    if (starts("<\0?\0"sv)) return decodeWith(bytes, {"UTF-16LE", false}, maxBytes);
    if (starts("\0<\0?"sv)) return decodeWith(bytes, {"UTF-16BE", false}, maxBytes);
    // A UTF-8 byte order mark says what the file is, whatever it declares.
    if (starts("\xEF\xBB\xBF"sv)) return decoded;
    std::size_t at = 0;
    const std::string_view declared = declaredEncoding(bytes, at);
    if (declared.empty() || isUtf8Name(declared)) return decoded;
    const std::string name(declared);
    if (!isAsciiCompatibleSingleByte(name)) {
        decoded.problem = EncodingProblem{
            at, "the encoding \"" + name + "\" is not read; UTF-8, UTF-16 and single-byte encodings are", {}};
        decoded.problem->readBefore = std::string(bytes.substr(0, at));
        return decoded;
    }
    return decodeWith(bytes, {name, false}, maxBytes);
}

std::string encodeSvgText(std::string_view utf8, const SvgTextEncoding &encoding) {
    if (encoding.isUtf8()) return std::string(utf8);
    Converter fromUtf8(encoding.name, "UTF-8");
    if (!fromUtf8.ok()) throw std::runtime_error("the encoding " + encoding.name + " cannot be written");
    std::string out;
    if (encoding.byteOrderMark) out = encoding.name == "UTF-16LE" ? "\xFF\xFE" : "\xFE\xFF";
    while (!utf8.empty()) {
        int error = 0;
        utf8.remove_prefix(fromUtf8.convert(utf8, out, error, static_cast<std::size_t>(-1) / 2));
        if (error == 0) break;
        if (error != EILSEQ || encoding.isUtf16())
            throw std::runtime_error("the text cannot be written in " + encoding.name);
        // A character the encoding has not: its reference, in ASCII, which
        // a single-byte encoding that reads the declaration writes as is.
        const unsigned char lead = static_cast<unsigned char>(utf8[0]);
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead < 0xC2 || utf8.size() < length) throw std::runtime_error("the text is not UTF-8");
        char32_t code = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(code));
        out += reference;
        utf8.remove_prefix(length);
    }
    return out;
}

} // namespace vyn::host::svg
