/*
 * Scans raw XML text once, without parsing it, into the byte span of every element (start tag
 * through end tag) in document order, with each element's nesting depth. Comments, CDATA,
 * processing instructions and DOCTYPEs are skipped the way the parser skips them, so both agree on
 * where elements start. ElementSpans::at finds a span by its start offset. lineEnding and
 * indentation report the text's first line break and the step by which a child's indentation
 * exceeds its parent's.
 */
#include "svg/SvgElementSpans.h"

#include <algorithm>

namespace vyn::host::svg {
namespace {

// Just past the first `end` at or after `from`, or the text's end when there is none, so an
// unclosed comment swallows the rest; after("a-->b", 0, "-->") is 4.
std::size_t after(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

// The end of a tag starting at `from`: just past its '>', skipping quoted
// values.
std::size_t endOfTag(std::string_view text, std::size_t from, bool &selfClosing) {
    // Holds the open quote character, so a '>' inside a quoted attribute value does not end the
    // tag.
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = i > from && text[i - 1] == '/';
            return i + 1;
        }
    }
    // An unterminated tag runs to the text's end and is not self-closing.
    selfClosing = false;
    return text.size();
}

// The end of a DOCTYPE whose "<!" is at `from`, found as the parser finds
// it, so that both agree on where elements start however the DOCTYPE is
// malformed: declarations inside ("<!...>") nest, brackets are not
// counted, and quoted strings, comments and processing instructions are
// text.
std::size_t endOfDoctype(std::string_view text, std::size_t from) {
    // Counts nested "<!" declarations whose '>' is still to come; only a '>' at depth 0 ends the
    // DOCTYPE.
    std::size_t depth = 0;
    for (std::size_t i = from + 2; i < text.size();) {
        const std::string_view rest = text.substr(i);
        // Checked before "<!", as "<!--" is, so these are skipped whole and not counted as
        // nesting.
        if (rest.starts_with("<![")) {
            i = after(text, i + 3, "]]>");
        } else if (rest.starts_with("<!--")) {
            i = after(text, i + 4, "-->");
        } else if (rest.starts_with("<!")) {
            ++depth;
            i += 2;
        } else if (rest.starts_with("<?")) {
            i = after(text, i + 2, "?>");
        } else if (rest[0] == '"' || rest[0] == '\'') {
            i = after(text, i + 1, rest.substr(0, 1));
        } else if (rest[0] == '>') {
            if (depth == 0) return i + 1;
            --depth;
            ++i;
        } else {
            ++i;
        }
    }
    return text.size();
}

} // namespace

// Spans are pushed in order of their start, so they are sorted by begin; a begin that starts no
// element gives the empty span {begin, begin}.
ByteSpan ElementSpans::at(std::size_t begin) const {
    const auto it = std::lower_bound(spans.begin(), spans.end(), begin,
                                     [](const ByteSpan &s, std::size_t b) { return s.begin < b; });
    if (it == spans.end() || it->begin != begin) return {begin, begin};
    return *it;
}

ElementSpans scanElementSpans(std::string_view text) {
    ElementSpans result;
    // Indices into result.spans of the elements whose end tag is still to come, innermost last.
    std::vector<std::size_t> open;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        bool selfClosing = false;
        if (rest.starts_with("<!--")) {
            i = after(text, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = after(text, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = after(text, i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = endOfDoctype(text, i);
        } else if (rest.starts_with("</")) {
            i = endOfTag(text, i + 2, selfClosing);
            // An end tag closes the innermost open element whatever its name; one with nothing
            // open is ignored.
            if (!open.empty()) {
                result.spans[open.back()].end = i;
                open.pop_back();
            }
        } else {
            const std::size_t start = i;
            i = endOfTag(text, i + 1, selfClosing);
            // An open element's end is the text's end until its end tag is seen, so an unclosed
            // element runs to the end; its depth is the number of open ancestors.
            result.spans.push_back({start, selfClosing ? i : text.size()});
            result.depths.push_back(open.size());
            if (!selfClosing) open.push_back(result.spans.size() - 1);
        }
    }
    return result;
}

std::string lineEnding(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    // No line break at all also gives "\n"; "a\r\nb" gives "\r\n" and "a\rb" gives "\r".
    if (at == std::string_view::npos || text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

std::string indentation(std::string_view text, const ElementSpans &spans) {
    // The white space before `begin` back to its line's start, if only
    // white space stands there.
    auto leading = [&](std::size_t begin) -> std::optional<std::string_view> {
        std::size_t start = begin;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t'))
            --start;
        // Anything but spaces and tabs before the element on its line gives no indentation.
        if (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r') return std::nullopt;
        return text.substr(start, begin - start);
    };
    std::vector<std::optional<std::string_view>> byDepth;
    for (std::size_t e = 0; e < spans.spans.size(); ++e) {
        const std::size_t depth = spans.depths[e];
        const auto own = leading(spans.spans[e].begin);
        // The first element whose indentation extends its parent's gives the difference: a parent
        // at "  " and child at "    " give "  ".
        if (depth > 0 && depth - 1 < byDepth.size() && byDepth[depth - 1] && own) {
            const std::string_view parent = *byDepth[depth - 1];
            if (own->size() > parent.size() && own->starts_with(parent))
                return std::string(own->substr(parent.size()));
        }
        // Truncating drops the deeper levels of an earlier subtree, so a later element is never
        // compared with a stale one.
        byDepth.resize(depth + 1);
        byDepth[depth] = own;
    }
    return "  ";
}

} // namespace vyn::host::svg
