/*
 * Serializes a Document into the format's JSON text on a byte sink, and refuses with a message any
 * document the format cannot hold. Writer first builds the head as one in-memory object: format
 * words, artboards and swatches. Building the swatches records each swatch name in a per-kind
 * SwatchNames table, so that paints can name their swatch. Writer then ranks fully-selected art
 * and resolves every paint in the layers. Only after that does it stream the layers, building one
 * path or text frame at a time and joining the library's indented dumps by hand. Any Unwritable
 * thrown on the way becomes a FileWriteError in writeJsonDocument.
 */
#include "document/JsonDocumentWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "document/DocumentFormatWords.h"
#include "files/AtomicFile.h"
#include "text/Utf.h"

namespace vyn::host {
namespace {

using Json = nlohmann::ordered_json;
namespace words = documentformat;

// A document the format cannot hold; caught once, at the top.
struct Unwritable {
    // The text handed back as the FileWriteError's message.
    std::string why;
};

// JSON has no number for NaN or infinity, so those become the format's words; every other float
// becomes a JSON double.
Json number(float value) {
    if (std::isnan(value)) return words::kNotANumber;
    if (std::isinf(value)) return value > 0 ? words::kInfinity : words::kMinusInfinity;
    // The shortest decimal of the float, held as the double it reads as:
    // the library writes that double's shortest decimal, which is the same.
    char digits[64];
    // to_chars gives the shortest text that reads back as the same float, for example 0.1f gives
    // "0.1". strtod then yields the double 0.1, so the file shows 0.1 rather than
    // 0.10000000149011612. One byte of the buffer is kept for the terminator that strtod needs.
    const auto end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = '\0';
    return std::strtod(digits, nullptr);
}

// Compares raw bits, so -0 differs from 0 and a NaN equals a NaN of the same bits. A -0 angle is
// therefore written, not dropped as the default 0.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// A member equal to its default is left out, so a missing member stands for `byDefault`.
void putNumber(Json &object, const char *name, float value, float byDefault) {
    if (!sameBits(value, byDefault)) object[name] = number(value);
}

// Only true is written; an absent flag means false.
void putFlag(Json &object, const char *name, bool value) {
    if (value) object[name] = true;
}

template <std::size_t N, class Enum>
std::string_view word(const std::array<std::string_view, N> &table, Enum value) {
    // Uses the enum's underlying value as an index into a table of format words; at() throws
    // std::out_of_range for a value past the table.
    return table.at(static_cast<std::size_t>(value));
}

// A point is written as [h, v]; a matrix as [a, b, c, d, tx, ty].
Json point(Point p) { return Json::array({number(p.h), number(p.v)}); }
Json matrix(const Matrix &m) {
    return Json::array({number(m.a), number(m.b), number(m.c), number(m.d), number(m.tx), number(m.ty)});
}

// Swatch ids to their names, checking that no name repeats within a kind.
template <class Id> class SwatchNames {
  public:
    // Called once per swatch while the head is built. The insert into taken_ fails on a repeated
    // name, and that refuses the whole document. Each kind has its own instance, so a pattern and
    // a gradient may share a name.
    void add(Id id, const std::string &name, const char *kind) {
        if (!taken_.insert(name).second)
            throw Unwritable{std::string("two ") + kind + " swatches are named " + name};
        names_.emplace(id, name);
    }
    // Throws for an id that was never added. paint() resolves every swatch paint through this, and
    // checkPaints calls paint() early so the refusal comes before any output.
    const std::string &of(Id id) const {
        auto it = names_.find(id);
        if (it == names_.end()) throw Unwritable{"a paint refers to a swatch the document does not have"};
        return it->second;
    }

  private:
    // id -> the name that paints write in place of the id.
    std::unordered_map<Id, std::string> names_;
    std::unordered_set<std::string> taken_; // the names, to refuse a second of one kind at once
};

class Writer {
  public:
    // Only a reference is kept, so the document must outlive the writer.
    explicit Writer(const Document &document) : document_(document) {}

    // The document, streamed to `sink`: the head and swatches whole, then
    // each layer and group piece by piece, so that no more than one path or
    // text frame is held as JSON at a time. Everything that can refuse the
    // document is checked before the first byte.
    void write(ByteSink &sink) {
        // Every step that can throw Unwritable (swatches() and checkPaints) finishes before
        // BufferedSink is created.
        Json head = Json::object();
        head["format"] = words::kFormatName;
        head["version"] = words::kFormatVersion;
        head["colorModel"] = word(words::kColorModels, document_.colorModel);
        head["artboards"] = Json::array();
        for (const Artboard &board : document_.artboards)
            head["artboards"].push_back(artboard(board));
        // Artboard 0 is the default and is omitted.
        if (document_.activeArtboard != 0) head["activeArtboard"] = document_.activeArtboard;
        head["swatches"] = swatches();
        // Must run before any common() call, because common() reads the ranks this stores.
        rankFullySelected();
        for (const Layer &l : document_.layers())
            checkPaints(l.group);

        BufferedSink out(sink);
        // The head is written without its closing brace so that "layers" can be appended as its
        // last member; the brace is written at the very end.
        openObject(out, head, "");
        out.write(",\n  \"layers\": ");
        // Each layer becomes its own members, then a "group" member holding the common members of
        // its group when there are any, then the streamed "art" of that group's children.
        streamArray(out, document_.layers(), "  ", [&](const Layer &l, const std::string &indent) {
            Json own = {{"title", l.title}};
            // The model stores editable and visible; the file stores their negations, only when
            // true, so an editable, visible layer has neither member.
            putFlag(own, "locked", !l.editable);
            putFlag(own, "hidden", !l.visible);
            // A layer's own art is expected to hold Group content: group() is dereferenced without
            // a check.
            const Art &group = *document_.art(l.group);
            Json common_ = Json::object();
            common(group, common_);
            if (!common_.empty()) own["group"] = std::move(common_);
            streamWithArt(out, own, *group.group(), indent);
        });
        // Closes the head object left open by openObject.
        out.write("\n}\n");
    }

  private:
    static Json artboard(const Artboard &board) {
        Json out = Json::object();
        out["name"] = board.name;
        const Rect &r = board.bounds;
        // Bounds are written as [left, top, right, bottom].
        out["bounds"] = Json::array({number(r.left), number(r.top), number(r.right), number(r.bottom)});
        return out;
    }

    // Custom colours and patterns are registered before gradients, because gradient stops resolve
    // custom colour names through paint(). Each list follows the document's id order.
    Json swatches() {
        Json out = Json::object();
        Json &customs = out["customColors"] = Json::array();
        for (CustomColorId id : document_.customColorIds()) {
            const CustomColor &c = *document_.customColor(id);
            customNames_.add(id, c.name, "custom colour");
            Json entry = {{"name", c.name}, {"kind", word(words::kCustomColorKinds, c.kind)}};
            // The colour is wrapped as a Paint so that paint() writes it exactly as it writes art
            // paints.
            entry["color"] = std::visit([this](const auto &p) { return paint(Paint{p}); }, c.color);
            customs.push_back(std::move(entry));
        }
        Json &patterns = out["patterns"] = Json::array();
        for (PatternId id : document_.patternIds()) {
            patternNames_.add(id, document_.pattern(id)->name, "pattern");
            patterns.push_back(Json{{"name", document_.pattern(id)->name}});
        }
        // Gradient stops may name custom colours, never gradients, so every
        // name a stop can use is known by now.
        Json &gradients = out["gradients"] = Json::array();
        for (GradientId id : document_.gradientIds()) {
            const Gradient &g = *document_.gradient(id);
            gradientNames_.add(id, g.name, "gradient");
            Json entry = {{"name", g.name}, {"type", word(words::kGradientKinds, g.kind)}};
            entry["stops"] = Json::array();
            for (const GradientStop &stop : g.stops) {
                // Only colour paints may appear in a stop; a pattern or gradient stop refuses the
                // document.
                if (std::holds_alternative<PatternPaint>(stop.color) ||
                    std::holds_alternative<GradientPaint>(stop.color))
                    throw Unwritable{"a gradient stop holds a pattern or a gradient"};
                Json s = {{"position", number(stop.position)}};
                // A midpoint of exactly 0.5 is left out.
                putNumber(s, "midpoint", stop.midpoint, 0.5f);
                s["color"] = paint(stop.color);
                entry["stops"].push_back(std::move(s));
            }
            gradients.push_back(std::move(entry));
        }
        return out;
    }

    // Writes one member naming the paint's kind, chosen by variant index in the order of the get<>
    // calls, plus any non-default settings. Swatch paints write the swatch's name, so an unknown
    // swatch throws Unwritable here.
    Json paint(const Paint &p) const {
        Json out = Json::object();
        switch (p.index()) {
        case 0: out["gray"] = number(std::get<GrayPaint>(p).gray); break;
        case 1: {
            const auto &c = std::get<ProcessPaint>(p);
            out["cmyk"] = Json::array({number(c.cyan), number(c.magenta), number(c.yellow), number(c.black)});
            break;
        }
        case 2: {
            const auto &pp = std::get<PatternPaint>(p);
            out["pattern"] = patternNames_.of(pp.pattern);
            putNumber(out, "shiftDistance", pp.shiftDistance, 0);
            putNumber(out, "shiftAngle", pp.shiftAngle, 0);
            // Scale is written as a pair when either axis is not exactly 1.
            if (!sameBits(pp.scale.h, 1) || !sameBits(pp.scale.v, 1)) out["scale"] = point(pp.scale);
            putNumber(out, "rotate", pp.rotate, 0);
            putFlag(out, "reflect", pp.reflect);
            putNumber(out, "reflectAngle", pp.reflectAngle, 0);
            putNumber(out, "shearAngle", pp.shearAngle, 0);
            putNumber(out, "shearAxis", pp.shearAxis, 0);
            // Matrices and points are compared by their JSON forms against a default-constructed
            // one. A transform is left out only when every component writes the same as the
            // default's.
            if (matrix(pp.transform) != matrix(Matrix{})) out["transform"] = matrix(pp.transform);
            break;
        }
        case 3: {
            const auto &c = std::get<CustomPaint>(p);
            out["custom"] = customNames_.of(c.color);
            putNumber(out, "tint", c.tint, 0);
            break;
        }
        case 4: {
            const auto &g = std::get<GradientPaint>(p);
            out["gradient"] = gradientNames_.of(g.gradient);
            if (point(g.frame) != point(Point{})) out["frame"] = point(g.frame);
            if (point(g.origin) != point(Point{})) out["origin"] = point(g.origin);
            putNumber(out, "angle", g.angle, 0);
            putNumber(out, "length", g.length, 0);
            if (matrix(g.matrix) != matrix(Matrix{})) out["matrix"] = matrix(g.matrix);
            putNumber(out, "highlightAngle", g.highlightAngle, 0);
            putNumber(out, "highlightLength", g.highlightLength, 0);
            break;
        }
        case 5: {
            const auto &c = std::get<RgbPaint>(p);
            out["rgb"] = Json::array({number(c.red), number(c.green), number(c.blue)});
            break;
        }
        // Any other alternative is written as the bare string "none", not as an object.
        default: return "none";
        }
        return out;
    }

    // Fill and stroke always write "painted" and "paint", so the paint is kept even when
    // unpainted. Other members are left out at their defaults: width 1, butt cap, miter join,
    // miter limit 4, resolution 800.
    Json style(const PathStyle &s) const {
        Json out = Json::object();
        Json &fill = out["fill"] = Json::object();
        fill["painted"] = s.fillPainted;
        fill["paint"] = paint(s.fill.paint);
        putFlag(fill, "overprint", s.fill.overprint);

        Json &stroke = out["stroke"] = Json::object();
        stroke["painted"] = s.strokePainted;
        stroke["paint"] = paint(s.stroke.paint);
        putFlag(stroke, "overprint", s.stroke.overprint);
        putNumber(stroke, "width", s.stroke.width, 1);
        const Dash &dash = s.stroke.dash;
        // A dash with count 0, offset 0 and all-zero lengths counts as no dash and is not written.
        const bool plainDash = dash.count == 0 && sameBits(dash.offset, 0) &&
                               std::all_of(dash.lengths.begin(), dash.lengths.end(),
                                           [](float length) { return sameBits(length, 0); });
        if (!plainDash) {
            Json &d = stroke["dash"] = Json::object();
            d["count"] = dash.count;
            putNumber(d, "offset", dash.offset, 0);
            // Trailing zero lengths are trimmed, so lengths {3, 2, 0, 0} write [3, 2]. The count
            // is written as stored, not taken from the trimmed list.
            std::size_t used = dash.lengths.size();
            while (used > 0 && sameBits(dash.lengths[used - 1], 0))
                --used;
            d["lengths"] = Json::array();
            for (std::size_t k = 0; k < used; ++k)
                d["lengths"].push_back(number(dash.lengths[k]));
        }
        if (s.stroke.cap != LineCap::Butt) stroke["cap"] = word(words::kLineCaps, s.stroke.cap);
        if (s.stroke.join != LineJoin::Miter) stroke["join"] = word(words::kLineJoins, s.stroke.join);
        putNumber(stroke, "miterLimit", s.stroke.miterLimit, 4);

        putFlag(out, "clip", s.clip);
        putFlag(out, "lockClip", s.lockClip);
        putFlag(out, "evenOdd", s.evenOdd);
        putNumber(out, "resolution", s.resolution, 800);
        return out;
    }

    // The order in which art was last given the fully-selected mark, as
    // ranks 1, 2, …: the model's own counter is not kept.
    void rankFullySelected() {
        // Pairs sort by mark time, ties by id, and are numbered from 1: marks at times 40, 7 and
        // 19 become ranks 3, 1 and 2. Art never marked gets no rank and so no member.
        std::vector<std::pair<std::uint64_t, ArtId>> marked;
        for (const Layer &l : document_.layers())
            collectMarked(l.group, marked);
        std::sort(marked.begin(), marked.end());
        for (std::size_t k = 0; k < marked.size(); ++k)
            fullySelectedRank_[marked[k].second] = k + 1;
    }

    // Depth-first over the whole tree, layer groups included; a time of 0 means never marked.
    void collectMarked(ArtId id, std::vector<std::pair<std::uint64_t, ArtId>> &marked) const {
        const Art &a = *document_.art(id);
        if (a.fullySelectedAt != 0) marked.emplace_back(a.fullySelectedAt, id);
        if (const Group *g = a.group())
            for (ArtId child : g->children)
                collectMarked(child, marked);
    }

    // The members every art has, the layer's own group included.
    void common(const Art &a, Json &out) const {
        // `other` starts with all the art's bits and loses each bit the name table covers. Any
        // bits left are written as one number, for example a bit 16 missing from the table.
        std::uint32_t other = a.attributes;
        for (const auto &[name, bit] : words::kAttributeNames) {
            putFlag(out, name.data(), (a.attributes & bit) != 0);
            other &= ~static_cast<std::uint32_t>(bit);
        }
        if (other != 0) out["otherAttributes"] = other;
        if (auto it = fullySelectedRank_.find(a.id); it != fullySelectedRank_.end())
            out["fullySelectedOrder"] = it->second;
        // A tag of type "string" is written as its bare value; any other type is written as an
        // object with "type" and "value".
        if (!a.tags.empty()) {
            Json &tags = out["tags"] = Json::object();
            for (const auto &[name, tag] : a.tags)
                tags[name] =
                    tag.type == "string" ? Json(tag.value) : Json{{"type", tag.type}, {"value", tag.value}};
        }
    }

    // Builds one leaf as a whole JSON object and is called only for non-group art. Any art that is
    // not a path is taken to be a text frame. ordered_json keeps insertion order, so "type" comes
    // first, then the common members.
    Json art(ArtId id) const {
        const Art &a = *document_.art(id);
        Json out = Json::object();
        if (const PathShape *p = a.path()) {
            out["type"] = "path";
            common(a, out);
            putFlag(out, "closed", p->closed);
            // Written only when it differs from a default PathShape's value.
            if (p->centerPointVisible != PathShape{}.centerPointVisible)
                out["centerPointVisible"] = p->centerPointVisible;
            out["segments"] = Json::array();
            for (const PathSegment &s : p->segments)
                out["segments"].push_back(segment(s));
            out["style"] = style(p->style);
        } else {
            const TextFrame &t = *a.textFrame();
            out["type"] = "text";
            common(a, out);
            out["anchor"] = point(t.anchor);
            out["runs"] = Json::array();
            for (const TextRun &run : t.story.runs)
                out["runs"].push_back(textRun(run));
            Json paragraph = paragraphFeatures(t.story.paragraph);
            // A story with no paragraph features gets no "paragraph" member.
            if (!paragraph.empty()) out["paragraph"] = std::move(paragraph);
        }
        return out;
    }

    // `object` (not empty) dumped at `indent`, without its closing brace.
    static void openObject(ByteSink &out, const Json &object, const std::string &indent) {
        // `replace` turns invalid UTF-8 into U+FFFD instead of throwing mid-stream. With indent 2,
        // a non-empty object ends in "\n}", so {"title":"A"} becomes "{\n  \"title\": \"A\"",
        // ready for ",\n" and more members.
        std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace);
        text.resize(text.size() - 2); // "\n}"
        out.write(indented(text, indent));
    }

    // `json` dumped as a member at `indent`: a JSON string has no raw line
    // break, so every line break of the dump is one of the layout's.
    static std::string indented(const std::string &text, const std::string &indent) {
        // Only lines after a newline get `indent`; the caller has already written the indent
        // before the value starts.
        if (indent.empty()) return text;
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            out += c;
            if (c == '\n') out += indent;
        }
        return out;
    }

    // An array of the `items` at `indent`, as the library lays one out;
    // `element(item, its indent)` writes each.
    template <class Items, class Element>
    static void streamArray(ByteSink &out, const Items &items, const std::string &indent, Element &&element) {
        // An empty range writes "[]", as the library does for an empty array. Otherwise each item
        // goes on its own line two spaces deeper, and the bracket closes back at `indent`.
        if (items.begin() == items.end()) {
            out.write("[]");
            return;
        }
        const std::string inner = indent + "  ";
        out.write("[");
        bool first = true;
        for (const auto &item : items) {
            out.write(first ? "\n" : ",\n");
            first = false;
            out.write(inner);
            element(item, inner);
        }
        out.write("\n");
        out.write(indent);
        out.write("]");
    }

    // `own` with a last member "art": the children of `group`, streamed.
    void streamWithArt(ByteSink &out, const Json &own, const Group &group, const std::string &indent) const {
        // `own` must not be empty for openObject; every caller gives it a "title" or a "type".
        openObject(out, own, indent);
        out.write(",\n");
        out.write(indent);
        out.write("  \"art\": ");
        streamArray(out, group.children, indent + "  ",
                    [&](ArtId child, const std::string &inner) { streamArt(out, child, inner); });
        out.write("\n");
        out.write(indent);
        out.write("}");
    }

    // Groups recurse through streamWithArt, so their children stream one by one. A leaf is built
    // whole with art() and re-indented; this is the only place a full leaf exists as JSON.
    void streamArt(ByteSink &out, ArtId id, const std::string &indent) const {
        const Art &a = *document_.art(id);
        if (const Group *g = a.group()) {
            Json own = {{"type", "group"}};
            common(a, own);
            streamWithArt(out, own, *g, indent);
        } else {
            out.write(indented(art(id).dump(2, ' ', false, Json::error_handler_t::replace), indent));
        }
    }

    // Refuses, before anything is written, a paint that names a swatch the
    // document does not have.
    void checkPaints(ArtId id) const {
        // paint() is called only for its swatch lookups, and the JSON it builds is discarded. Text
        // runs are checked only for the fill and stroke they set.
        const Art &a = *document_.art(id);
        if (const Group *g = a.group()) {
            for (ArtId child : g->children)
                checkPaints(child);
        } else if (const PathShape *p = a.path()) {
            paint(p->style.fill.paint);
            paint(p->style.stroke.paint);
        } else if (const TextFrame *t = a.textFrame()) {
            for (const TextRun &run : t->story.runs) {
                if (run.features.fill) paint(*run.features.fill);
                if (run.features.stroke) paint(*run.features.stroke);
            }
        }
    }

    // A handle equal to the anchor (compared as JSON) is left out, so its absence means the handle
    // sits on the anchor.
    static Json segment(const PathSegment &s) {
        Json out = {{"anchor", point(s.anchor)}};
        if (point(s.in) != point(s.anchor)) out["in"] = point(s.in);
        if (point(s.out) != point(s.anchor)) out["out"] = point(s.out);
        putFlag(out, "corner", s.corner);
        return out;
    }

    Json textRun(const TextRun &run) const {
        // Run text is stored as UTF-16 and written as UTF-8.
        Json out = {{"text", utf16ToUtf8(run.text)}};
        const CharFeatures &f = run.features;
        if (!f.font.empty()) out["font"] = f.font;
        if (f.size) out["size"] = number(*f.size);
        // Tracking is an integer and goes in as it is, not through number().
        if (f.tracking) out["tracking"] = *f.tracking;
        if (f.baselineShift) out["baselineShift"] = number(*f.baselineShift);
        if (f.fill) out["fill"] = paint(*f.fill);
        if (f.stroke) out["stroke"] = paint(*f.stroke);
        if (f.strokeWidth) out["strokeWidth"] = number(*f.strokeWidth);
        return out;
    }

    // Only the features that are set are written, so a default paragraph gives an empty object.
    static Json paragraphFeatures(const ParagraphFeatures &p) {
        Json out = Json::object();
        if (p.justification) out["justification"] = word(words::kJustifications, *p.justification);
        if (p.firstLineIndent) out["firstLineIndent"] = number(*p.firstLineIndent);
        if (p.startIndent) out["startIndent"] = number(*p.startIndent);
        if (p.leading) out["leading"] = word(words::kLeadings, *p.leading);
        return out;
    }

    // Referenced, not copied.
    const Document &document_;
    SwatchNames<CustomColorId> customNames_;
    SwatchNames<PatternId> patternNames_;
    SwatchNames<GradientId> gradientNames_;
    // Art id -> rank from 1, filled once by rankFullySelected before streaming begins.
    std::map<ArtId, std::size_t> fullySelectedRank_;
};

} // namespace

// A refusal becomes a FileWriteError with a default first member and the reason. Exceptions other
// than Unwritable propagate.
std::optional<FileWriteError> writeJsonDocument(const Document &document, ByteSink &sink) {
    try {
        Writer(document).write(sink);
    } catch (const Unwritable &refused) {
        return FileWriteError{{}, refused.why};
    }
    return std::nullopt;
}

std::optional<FileWriteError> writeJsonDocumentFile(const Document &document,
                                                    const std::filesystem::path &file) {
    AtomicFile out(file);
    // A refused document returns before commit() is reached; otherwise the result of commit() is
    // returned.
    if (auto refused = writeJsonDocument(document, out)) return refused;
    return out.commit();
}

} // namespace vyn::host
