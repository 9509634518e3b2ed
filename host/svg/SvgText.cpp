/*
 * Turns an SVG <text> element into point-text frames in the document. TextCollector gathers the
 * text first: start must push the text's own frame at index 0 before collect walks the children.
 * collect appends collapsed character data to the current frame and opens a new frame for each
 * tspan or textPath that sets its own fill or stroke. addTextArt then trims each frame's trailing
 * space, skips frames left without runs, and maps the rest through the transform into TextFrame
 * art. TextFonts asks for each font name once per family, weight and style.
 */
#include "svg/SvgText.h"

#include <cmath>
#include <string>

#include "text/Utf.h"
#include "svg/SvgNumbers.h"
#include "svg/SvgStyleSheet.h"

namespace vyn::host::svg {
namespace {

struct PendingRun {
    std::string text; // UTF-8, white space already collapsed
    ComputedStyle style;
};

struct PendingFrame {
    pugi::xml_node owner;
    XY anchor;
    ComputedStyle style;
    std::vector<PendingRun> runs;
};

// The first of a list of lengths (x="10 20 30" places the first character).
std::optional<double> firstLength(pugi::xml_node element, const char *name, double base) {
    const pugi::xml_attribute a = element.attribute(name);
    if (!a) return std::nullopt;
    // Only the text up to the first space or comma is parsed, so x="10, 20" gives 10.
    const std::string_view list = trimmed(a.value());
    std::size_t end = 0;
    while (end < list.size() && !isSpace(list[end]) && list[end] != ',')
        ++end;
    return parseLength(list.substr(0, end), base);
}

class TextCollector {
  public:
    explicit TextCollector(TextContext &context) : context_(context) {}

    void collect(pugi::xml_node element, const ComputedStyle &style, std::size_t frame, XY anchor) {
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                append(frame, child.value(), style);
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            const std::string_view kind = localName(child);
            if ((kind != "tspan" && kind != "textPath" && kind != "a") || !context_.namespaces.isSvg(child)) continue;
            const ComputedStyle own =
                context_.styles.compute(context_.styles.specified(child), style, context_.viewportSize);
            if (own.displayNone) continue;
            XY childAnchor = anchor;
            if (const auto x = firstLength(child, "x", context_.lengths.width)) childAnchor.x = *x;
            if (const auto y = firstLength(child, "y", context_.lengths.height)) childAnchor.y = *y;
            // Frames are referred to by index, not by reference, because pushing a new frame may
            // reallocate the vector.
            std::size_t target = frame;
            // A piece painted otherwise than its parent is a frame of its
            // own, so that each of its paints is a frame's.
            if ((own.fillSetHere || own.strokeSetHere) && kind != "a") {
                // An <a> that sets its own paint stays in its parent's frame, but its runs still
                // carry its style.
                frames.push_back({child, childAnchor, own, {}});
                target = frames.size() - 1;
            }
            collect(child, own, target, childAnchor);
        }
    }

    void start(pugi::xml_node text, const ComputedStyle &style, XY anchor) {
        frames.push_back({text, anchor, style, {}});
    }

    std::vector<PendingFrame> frames;

  private:
    // Collapses white space as xml:space="default" does.
    void append(std::size_t frame, std::string_view text, const ComputedStyle &style) {
        std::string collapsed;
        collapsed.reserve(text.size());
        for (char c : text) {
            if (c == '\n' || c == '\r') continue;
            if (c == '\t') c = ' ';
            // A space is dropped when it follows a space, either in this chunk or at the end of
            // the frame's last run, and also at the start of an empty frame; for example "  a \n
            // b" becomes "a b".
            if (c == ' ' && (collapsed.empty() ? lastWasSpace(frame) : collapsed.back() == ' ')) continue;
            collapsed += c;
        }
        // An all-white-space chunk adds no run, so every stored run is nonempty, which
        // lastWasSpace and the trimming in addTextArt rely on.
        if (collapsed.empty()) return;
        frames[frame].runs.push_back({std::move(collapsed), style});
    }
    bool lastWasSpace(std::size_t frame) const {
        const auto &runs = frames[frame].runs;
        return runs.empty() || runs.back().text.back() == ' ';
    }

    TextContext &context_;
};

} // namespace

std::string TextFonts::name(const ComputedStyle &style) {
    // Text that names no family keeps the host's default font.
    if (!namer_ || style.fontFamily.empty()) return {};
    // NUL separators keep different family, weight and style triples from building the same key.
    std::string key(style.fontFamily);
    key += '\0';
    key += std::to_string(style.fontWeight);
    key += '\0';
    key += style.fontStyle;
    // The namer is called only when the key is new.
    const auto [at, fresh] = names_.try_emplace(std::move(key));
    if (fresh) at->second = namer_(style.fontFamily, style.fontWeight, style.fontStyle);
    return at->second;
}

std::vector<TextFrameMade> addTextArt(TextContext &context, ArtId parent, pugi::xml_node text,
                                      const ComputedStyle &style, const Affine &toDocument) {
    TextCollector collector(context);
    const XY anchor{firstLength(text, "x", context.lengths.width).value_or(0),
                    firstLength(text, "y", context.lengths.height).value_or(0)};
    collector.start(text, style, anchor);
    collector.collect(text, style, 0, anchor);

    // The square root of the absolute determinant is the transform's mean scale: scale(2, 8) has
    // determinant 16 and gives 4, which scales font size and stroke width.
    const double scale = std::sqrt(std::fabs(toDocument.determinant()));
    std::vector<TextFrameMade> made;
    for (PendingFrame &pending : collector.frames) {
        auto &runs = pending.runs;
        // Drops the frame's trailing space, and the last run too if that space was all it held; a
        // frame left with no runs makes no art, even the text's own.
        if (!runs.empty() && runs.back().text.back() == ' ') runs.back().text.pop_back();
        if (!runs.empty() && runs.back().text.empty()) runs.pop_back();
        if (runs.empty()) continue;
        TextFrame frame;
        const XY at = toDocument.apply(pending.anchor);
        frame.anchor = {static_cast<float>(at.x), static_cast<float>(at.y)};
        frame.orientation = pending.style.vertical ? TextOrientation::Vertical : TextOrientation::Horizontal;
        for (const PendingRun &run : runs) {
            TextRun r;
            r.text = utf8ToUtf16(run.text);
            r.features.size = static_cast<float>(run.style.fontSize * scale);
            r.features.font = context.fonts.name(run.style);
            // An approximate box, for paints measured by the text's box.
            const double width = 0.5 * run.style.fontSize * static_cast<double>(r.text.size());
            const Box box{pending.anchor.x, pending.anchor.y - run.style.fontSize, pending.anchor.x + width,
                          pending.anchor.y};
            r.features.fill = context.paints.paint(run.style.fill, run.style.color, box, toDocument);
            if (run.style.stroke.kind != PaintValue::Kind::None && run.style.strokeWidth > 0) {
                r.features.stroke = context.paints.paint(run.style.stroke, run.style.color, box, toDocument);
                r.features.strokeWidth = static_cast<float>(run.style.strokeWidth * scale);
            }
            frame.story.runs.push_back(std::move(r));
        }
        const ArtId id = context.document.addArt(parent, std::move(frame)).id;
        made.push_back({id, pending.owner, !pending.style.visible});
    }
    return made;
}

} // namespace vyn::host::svg
