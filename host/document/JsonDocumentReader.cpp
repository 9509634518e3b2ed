/*
 * Turns the text of a JSON document into a Document, or into the first fault found, with a status,
 * a byte offset and a detail. PositionedParser builds the JSON tree first, stopping at a syntax
 * error or at nesting past kMaxDocumentNesting. Reader then walks the tree through Node values,
 * each holding only its step from its parent, so a path is built only when a check throws a Fault.
 * Each Fault is caught once, in readJsonDocument, and its path becomes an offset through offsetOf.
 * Swatches are read before layers, because paints name swatches through SwatchIndex, and the
 * fully-selected marks are replayed last in their saved order.
 */
#include "document/JsonDocumentReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "text/Utf.h"
#include "files/SmallFile.h"
#include "document/DocumentFormatWords.h"
#include "document/JsonLocation.h"

namespace vyn::host {
namespace {

using Json = nlohmann::json;
namespace words = documentformat;

// A fault found while reading; caught once, at the top, and turned into the
// result. Nothing built before it is returned.
struct Fault {
    // Taken from DocumentReadStatus, and carried straight into the returned error.
    DocumentReadStatus status;
    // Steps from the root to the value at fault. It is empty for the root itself.
    JsonPath path;
    std::string detail;
    // True only for an unknown member, whose path ends at that member's own name. It goes to
    // offsetOf with the path.
    bool atName = false;
};

// A value and where it is: the step from its parent, whose Node is alive
// while this one is (each is a local of the walk one level up), so the
// position costs one step a level and the path is made only for a fault.
struct Node {
    // A reference into the parsed tree, which readJsonDocument keeps alive for the whole walk.
    const Json &json;
    const Node *parent = nullptr;
    // The root holds monostate, a member holds its name and an array element holds its index.
    // path() reads only the steps of nodes that have a parent, so the root's step is never read.
    std::variant<std::monostate, std::string, std::size_t> step = {};

    // Counts the levels up to the root, then fills the path from its end backwards. For root →
    // "layers" → 2 → "art", levels is 3 and the path comes out as ["layers", 2, "art"].
    JsonPath path() const {
        std::size_t levels = 0;
        for (const Node *n = this; n && n->parent; n = n->parent)
            ++levels;
        JsonPath p(levels);
        for (const Node *n = this; n && n->parent; n = n->parent) {
            --levels;
            if (const auto *name = std::get_if<std::string>(&n->step))
                p[levels] = *name;
            else
                p[levels] = std::get<std::size_t>(n->step);
        }
        return p;
    }
    // Never returns, so callers can write fail() where a value would otherwise be needed. At the
    // root the path is empty and the detail gets no suffix.
    [[noreturn]] void fail(DocumentReadStatus status, std::string detail) const {
        JsonPath p = path();
        if (!p.empty()) detail += " (" + pathText(p) + ")";
        throw Fault{status, std::move(p), std::move(detail)};
    }
    // The returned Node points at `this`. So it is used only while this Node lives: as a local one
    // level down, or as a temporary within one expression. Callers check the index or the name
    // before calling at, so json.at does not throw here.
    Node at(std::size_t index) const { return {json.at(index), this, index}; }
    Node member(const std::string &name) const { return {json.at(name), this, name}; }
    // Absent means nullopt. A member that is present with the value null is still returned, and
    // then fails its own type check.
    std::optional<Node> optional(const std::string &name) const {
        if (!json.contains(name)) return std::nullopt;
        return member(name);
    }
    Node required(const std::string &name) const {
        // The path of a missing member is the object's own path, because the member has no node.
        // The member's name goes into the detail instead.
        if (!json.contains(name)) fail(DocumentReadStatus::MissingMember, "\"" + name + "\"");
        return member(name);
    }

    // Lists every allowed member, both required and optional ones; any other name is refused. The
    // library's default object keeps its keys sorted, so when there are several unknown names, the
    // alphabetically first one is reported. The path is built by hand here because it must end at
    // the unknown name, which has no Node.
    void expectObject(std::initializer_list<std::string_view> members) const {
        if (!json.is_object()) fail(DocumentReadStatus::WrongType, "expected an object");
        for (const auto &item : json.items())
            if (std::find(members.begin(), members.end(), item.key()) == members.end()) {
                JsonPath p = path();
                p.emplace_back(item.key());
                throw Fault{DocumentReadStatus::UnknownMember, p,
                            "\"" + item.key() + "\" (" + pathText(p) + ")", true};
            }
    }
    // Returns a reference into the tree, so callers that call array() on each loop pass copy
    // nothing.
    const Json::array_t &array() const {
        if (!json.is_array()) fail(DocumentReadStatus::WrongType, "expected an array");
        return json.get_ref<const Json::array_t &>();
    }
    const std::string &string() const {
        if (!json.is_string()) fail(DocumentReadStatus::WrongType, "expected a string");
        return json.get_ref<const std::string &>();
    }
    bool boolean() const {
        if (!json.is_boolean()) fail(DocumentReadStatus::WrongType, "expected true or false");
        return json.get<bool>();
    }

    // JSON has no literal for NaN or the infinities, so three spelled words stand for them. Any
    // other string falls through to WrongType. The words are matched before the isinf test, so
    // only they can give an infinity.
    float number() const {
        if (json.is_string()) {
            const std::string &s = json.get_ref<const std::string &>();
            if (s == words::kNotANumber) return std::numeric_limits<float>::quiet_NaN();
            if (s == words::kInfinity) return std::numeric_limits<float>::infinity();
            if (s == words::kMinusInfinity) return -std::numeric_limits<float>::infinity();
        }
        if (!json.is_number()) fail(DocumentReadStatus::WrongType, "expected a number");
        // Goes through double, so an integer in the text is also accepted as a number.
        const float value = static_cast<float>(json.get<double>());
        // A finite number in the text whose float comes out infinite is refused, not turned into
        // an infinity.
        if (std::isinf(value))
            fail(DocumentReadStatus::BadValue, "beyond the range of a single-precision number");
        return value;
    }

    // Numbers written with a fraction or an exponent are stored by the library as floats, so 1.0
    // is refused here. Non-negative integers are stored as unsigned and are checked only against
    // the upper bound. Negative ones are checked against both bounds. For example, 40000 read as
    // int16_t fails against 32767, and -1 read as uint32_t fails against 0.
    template <class Int> Int integer() const {
        if (!json.is_number_integer()) fail(DocumentReadStatus::WrongType, "expected a whole number");
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<Int>::max())
                              : json.get<std::int64_t>() >= std::int64_t(std::numeric_limits<Int>::min()) &&
                                    json.get<std::int64_t>() <= std::int64_t(std::numeric_limits<Int>::max());
        if (!fits) fail(DocumentReadStatus::BadValue, "out of range");
        return json.get<Int>();
    }

    // The array must have exactly N elements. Each element is read through at(k), so a fault names
    // its index.
    template <std::size_t N> std::array<float, N> numbers() const {
        if (array().size() != N)
            fail(DocumentReadStatus::BadValue, "expected " + std::to_string(N) + " numbers");
        std::array<float, N> values{};
        for (std::size_t k = 0; k < N; ++k)
            values[k] = at(k).number();
        return values;
    }

    // Answers the index of the matching word. Callers cast that index straight to their enum. On a
    // miss, the detail lists the table: for three words a, b and c, it reads "a", "b" or "c". The
    // first word gets no separator, the last gets " or " and the rest get ", ".
    template <std::size_t N> std::size_t word(const std::array<std::string_view, N> &table) const {
        const std::string &s = string();
        for (std::size_t k = 0; k < N; ++k)
            if (table[k] == s) return k;
        std::string allowed;
        for (std::size_t k = 0; k < N; ++k)
            allowed += std::string(k == 0       ? ""
                                   : k + 1 == N ? " or "
                                                : ", ") +
                       "\"" + std::string(table[k]) + "\"";
        fail(DocumentReadStatus::BadValue, "\"" + s + "\" is not " + allowed);
    }
};

// The default applies only when the member is absent. A member of the wrong type is a fault, not a
// default.
float numberOr(const Node &object, const char *name, float byDefault) {
    auto n = object.optional(name);
    return n ? n->number() : byDefault;
}
bool flagOr(const Node &object, const char *name, bool byDefault) {
    auto n = object.optional(name);
    return n ? n->boolean() : byDefault;
}
// Exactly two numbers, x then y. matrix below takes exactly six, in the order of the Matrix
// fields.
Point point(const Node &n) {
    auto v = n.numbers<2>();
    return {v[0], v[1]};
}
Matrix matrix(const Node &n) {
    auto v = n.numbers<6>();
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// Swatch names of one kind to their ids.
template <class Id> class SwatchIndex {
  public:
    void add(const Node &name, Id id) {
        // A duplicate is refused at the name's node. The swatch has already been added to the
        // document by then, but a fault drops the whole document.
        if (!ids_.emplace(name.string(), id).second)
            name.fail(DocumentReadStatus::DuplicateSwatch, "\"" + name.string() + "\"");
    }
    // Only swatches read before this call can be found. This is why readSwatches reads custom
    // colours before gradients, whose stops may name them.
    Id find(const Node &name) const {
        auto it = ids_.find(name.string());
        if (it == ids_.end()) name.fail(DocumentReadStatus::UnknownSwatch, "\"" + name.string() + "\"");
        return it->second;
    }

  private:
    // std::less<> lets find look up without building a new key.
    std::map<std::string, Id, std::less<>> ids_;
};

// Bit groups of paint kinds that a caller allows. kAnyPaint is 1|2|4|8.
enum PaintKinds : unsigned { kSolid = 1, kCustom = 2, kSwatchArt = 4, kNone = 8, kAnyPaint = 15 };

class Reader {
  public:
    // A Reader is used for one read, because read() moves its document out.
    Document read(const Node &root) {
        root.expectObject(
            {"format", "version", "colorModel", "artboards", "activeArtboard", "swatches", "layers"});
        const Node format = root.required("format");
        // The type is tested before string() is called, so a non-string format gives NotThisFormat
        // rather than WrongType.
        if (!format.json.is_string() || format.string() != words::kFormatName)
            format.fail(DocumentReadStatus::NotThisFormat,
                        "the format must be \"" + std::string(words::kFormatName) + "\"");
        const Node version = root.required("version");
        // A version written as 1.0 or as a string is also NotThisFormat, because only an integer
        // equal to kFormatVersion passes.
        if (!version.json.is_number_integer() || version.json.get<std::int64_t>() != words::kFormatVersion)
            version.fail(DocumentReadStatus::NotThisFormat,
                         "this program reads version " + std::to_string(words::kFormatVersion));
        if (auto model = root.optional("colorModel"))
            document_.colorModel = static_cast<ColorModel>(model->word(words::kColorModels));
        readArtboards(root);
        // Swatches come before layers, because every paint in the art finds its swatch by a name
        // that must already be indexed.
        if (auto swatches = root.optional("swatches")) readSwatches(*swatches);
        if (auto layers = root.optional("layers"))
            for (std::size_t k = 0; k < layers->array().size(); ++k)
                readLayer(layers->at(k));
        // Runs last, after every art has its id and its recorded rank.
        replayFullySelected();
        return std::move(document_);
    }

  private:
    // Artboards are required and must number at least one. The check before the loop gives an
    // empty array its own message.
    void readArtboards(const Node &root) {
        const Node boards = root.required("artboards");
        if (boards.array().empty())
            boards.fail(DocumentReadStatus::BadValue, "a document has at least one artboard");
        for (std::size_t k = 0; k < boards.array().size(); ++k) {
            const Node board = boards.at(k);
            board.expectObject({"name", "bounds"});
            const auto b = board.required("bounds").numbers<4>();
            // The name is optional and defaults to empty. The bounds are four numbers, taken in
            // the order of the Rect fields.
            std::string name = board.optional("name") ? board.member("name").string() : std::string();
            document_.artboards.push_back({std::move(name), Rect{b[0], b[1], b[2], b[3]}});
        }
        if (auto active = root.optional("activeArtboard")) {
            // Read as an int and then bounded by the artboards just read. With two artboards, 2
            // and -1 are both refused. If the member is absent, the document's default is kept.
            const int index = active->integer<int>();
            if (index < 0 || std::size_t(index) >= document_.artboards.size())
                active->fail(DocumentReadStatus::BadValue, "there is no artboard " + std::to_string(index));
            document_.activeArtboard = index;
        }
    }

    void readSwatches(const Node &swatches) {
        swatches.expectObject({"customColors", "patterns", "gradients"});
        if (auto customs = swatches.optional("customColors"))
            for (std::size_t k = 0; k < customs->array().size(); ++k) {
                const Node c = customs->at(k);
                c.expectObject({"name", "kind", "color"});
                CustomColor color;
                color.name = c.required("name").string();
                if (auto kind = c.optional("kind"))
                    color.kind = static_cast<CustomColorKind>(kind->word(words::kCustomColorKinds));
                // Only solid kinds are allowed, so custom, pattern, gradient and none are refused
                // inside paint. Gray passes that check and is refused just below, because a custom
                // colour stores only CMYK or RGB.
                const Paint definition = paint(c.required("color"), kSolid);
                if (const auto *cmyk = std::get_if<ProcessPaint>(&definition))
                    color.color = *cmyk;
                else if (const auto *rgb = std::get_if<RgbPaint>(&definition))
                    color.color = *rgb;
                else
                    c.member("color").fail(DocumentReadStatus::BadValue,
                                           "a custom colour is a CMYK or RGB colour");
                // Adds to the document first, then indexes the new id under the name.
                customs_.add(c.member("name"), document_.addCustomColor(std::move(color)));
            }
        if (auto patterns = swatches.optional("patterns"))
            for (std::size_t k = 0; k < patterns->array().size(); ++k) {
                const Node p = patterns->at(k);
                p.expectObject({"name"});
                patterns_.add(p.required("name"), document_.addPattern(Pattern{p.member("name").string()}));
            }
        if (auto gradients = swatches.optional("gradients"))
            for (std::size_t k = 0; k < gradients->array().size(); ++k)
                readGradient(gradients->at(k));
    }

    // Stops may be solid, custom or none, but not pattern or gradient. They are kept in the order
    // they are listed.
    void readGradient(const Node &g) {
        g.expectObject({"name", "type", "stops"});
        Gradient gradient;
        gradient.name = g.required("name").string();
        if (auto type = g.optional("type"))
            gradient.kind = static_cast<GradientKind>(type->word(words::kGradientKinds));
        const Node stops = g.required("stops");
        for (std::size_t k = 0; k < stops.array().size(); ++k) {
            const Node s = stops.at(k);
            s.expectObject({"position", "midpoint", "color"});
            // The midpoint defaults to 0.5. Position and colour are required.
            gradient.stops.push_back({s.required("position").number(), numberOr(s, "midpoint", 0.5f),
                                      paint(s.required("color"), kSolid | kCustom | kNone)});
        }
        gradients_.add(g.member("name"), document_.addGradient(std::move(gradient)));
    }

    // The string "none" is a paint only where kNone is allowed. Elsewhere it falls to the
    // WrongType fault below.
    Paint paint(const Node &n, unsigned allowed = kAnyPaint) const {
        if (n.json.is_string() && n.string() == "none" && (allowed & kNone)) return NoPaint{};
        if (!n.json.is_object())
            n.fail(DocumentReadStatus::WrongType, "expected a colour object or \"none\"");
        static constexpr std::array<std::pair<const char *, unsigned>, 6> kinds{{{"gray", kSolid},
                                                                                 {"cmyk", kSolid},
                                                                                 {"rgb", kSolid},
                                                                                 {"custom", kCustom},
                                                                                 {"pattern", kSwatchArt},
                                                                                 {"gradient", kSwatchArt}}};
        const char *kind = nullptr;
        // Scans the six kinds in this fixed order. A second kind that is present refuses the
        // value, and a kind outside `allowed` refuses it too. For example,
        // {"gray":0,"rgb":[0,0,0]} reports "not both gray and rgb".
        for (const auto &[name, group] : kinds)
            if (n.json.contains(name)) {
                if (kind)
                    n.fail(DocumentReadStatus::BadValue,
                           "a colour has one kind, not both " + std::string(kind) + " and " + name);
                if (!(allowed & group))
                    n.fail(DocumentReadStatus::BadValue,
                           std::string("a ") + name + " colour is not allowed here");
                kind = name;
            }
        if (!kind)
            n.fail(DocumentReadStatus::BadValue,
                   "a colour needs one of gray, cmyk, rgb, custom, pattern or gradient");
        // Each branch then calls expectObject with only that kind's members, so a stray member of
        // another shape is reported as unknown.
        const std::string k = kind;
        if (k == "gray") {
            n.expectObject({"gray"});
            return GrayPaint{n.member("gray").number()};
        }
        if (k == "cmyk") {
            n.expectObject({"cmyk"});
            const auto v = n.member("cmyk").numbers<4>();
            return ProcessPaint{v[0], v[1], v[2], v[3]};
        }
        if (k == "rgb") {
            n.expectObject({"rgb"});
            const auto v = n.member("rgb").numbers<3>();
            return RgbPaint{v[0], v[1], v[2]};
        }
        if (k == "custom") {
            n.expectObject({"custom", "tint"});
            // The tint defaults to 0. The custom colour must already be indexed.
            return CustomPaint{customs_.find(n.member("custom")), numberOr(n, "tint", 0)};
        }
        if (k == "pattern") return patternPaint(n);
        return gradientPaint(n);
    }

    // Every member except "pattern" is optional. Absent numbers become 0 and an absent reflect
    // becomes false. Absent scale and transform keep PatternPaint's own defaults.
    PatternPaint patternPaint(const Node &n) const {
        n.expectObject({"pattern", "shiftDistance", "shiftAngle", "scale", "rotate", "reflect",
                        "reflectAngle", "shearAngle", "shearAxis", "transform"});
        PatternPaint p;
        p.pattern = patterns_.find(n.member("pattern"));
        p.shiftDistance = numberOr(n, "shiftDistance", 0);
        p.shiftAngle = numberOr(n, "shiftAngle", 0);
        if (auto scale = n.optional("scale")) p.scale = point(*scale);
        p.rotate = numberOr(n, "rotate", 0);
        p.reflect = flagOr(n, "reflect", false);
        p.reflectAngle = numberOr(n, "reflectAngle", 0);
        p.shearAngle = numberOr(n, "shearAngle", 0);
        p.shearAxis = numberOr(n, "shearAxis", 0);
        if (auto transform = n.optional("transform")) p.transform = matrix(*transform);
        return p;
    }

    // Only "gradient" is required. frame, origin and matrix keep GradientPaint's defaults when
    // absent, and the numbers default to 0.
    GradientPaint gradientPaint(const Node &n) const {
        n.expectObject({"gradient", "frame", "origin", "angle", "length", "matrix", "highlightAngle",
                        "highlightLength"});
        GradientPaint g;
        g.gradient = gradients_.find(n.member("gradient"));
        if (auto frame = n.optional("frame")) g.frame = point(*frame);
        if (auto origin = n.optional("origin")) g.origin = point(*origin);
        g.angle = numberOr(n, "angle", 0);
        g.length = numberOr(n, "length", 0);
        if (auto m = n.optional("matrix")) g.matrix = matrix(*m);
        g.highlightAngle = numberOr(n, "highlightAngle", 0);
        g.highlightLength = numberOr(n, "highlightLength", 0);
        return g;
    }

    PathStyle style(const Node &n) const {
        n.expectObject({"fill", "stroke", "clip", "lockClip", "evenOdd", "resolution"});
        PathStyle s;
        // PathStyle's defaults hold when there is no fill object. When there is one, painted
        // defaults to true and an absent paint becomes a default GrayPaint.
        if (auto fill = n.optional("fill")) {
            fill->expectObject({"painted", "paint", "overprint"});
            s.fill.paint = fill->optional("paint") ? paint(fill->member("paint")) : Paint{GrayPaint{}};
            s.fillPainted = flagOr(*fill, "painted", true);
            s.fill.overprint = flagOr(*fill, "overprint", false);
        }
        if (auto stroke = n.optional("stroke")) readStroke(*stroke, s);
        s.clip = flagOr(n, "clip", false);
        s.lockClip = flagOr(n, "lockClip", false);
        s.evenOdd = flagOr(n, "evenOdd", false);
        // Absent resolution becomes 800, absent clip flags become false.
        s.resolution = numberOr(n, "resolution", 800);
        return s;
    }

    void readStroke(const Node &n, PathStyle &s) const {
        n.expectObject({"painted", "paint", "overprint", "width", "dash", "cap", "join", "miterLimit"});
        Stroke &stroke = s.stroke;
        // Same rule as the fill: an absent paint becomes a default GrayPaint, and painted defaults
        // to true. Width defaults to 1 and miterLimit to 4.
        stroke.paint = n.optional("paint") ? paint(n.member("paint")) : Paint{GrayPaint{}};
        s.strokePainted = flagOr(n, "painted", true);
        stroke.overprint = flagOr(n, "overprint", false);
        stroke.width = numberOr(n, "width", 1);
        if (auto dash = n.optional("dash")) {
            dash->expectObject({"count", "offset", "lengths"});
            const Node lengths = dash->required("lengths");
            // The bound is the size of the fixed lengths array. Slots past the given lengths keep
            // their defaults.
            if (lengths.array().size() > stroke.dash.lengths.size())
                lengths.fail(DocumentReadStatus::BadValue, "at most 6 dash lengths");
            for (std::size_t k = 0; k < lengths.array().size(); ++k)
                stroke.dash.lengths[k] = lengths.at(k).number();
            // count may differ from the number of lengths. When it is absent, it is that number;
            // for example, three lengths give a count of 3.
            stroke.dash.count = dash->optional("count") ? dash->member("count").integer<std::int16_t>()
                                                        : static_cast<std::int16_t>(lengths.array().size());
            stroke.dash.offset = numberOr(*dash, "offset", 0);
        }
        if (auto cap = n.optional("cap")) stroke.cap = static_cast<LineCap>(cap->word(words::kLineCaps));
        if (auto join = n.optional("join"))
            stroke.join = static_cast<LineJoin>(join->word(words::kLineJoins));
        stroke.miterLimit = numberOr(n, "miterLimit", 4);
    }

    // The members every art has, the layer's own group included.
    void readCommon(const Node &n, ArtId id) {
        std::uint32_t attributes = 0;
        for (const auto &[name, bit] : words::kAttributeNames)
            if (flagOr(n, std::string(name).c_str(), false)) attributes |= bit;
        // Carries the bits without a named member. A bit that has a name must be given by that
        // name, so each bit has one spelling in the text.
        if (auto other = n.optional("otherAttributes")) {
            const auto bits = other->integer<std::uint32_t>();
            for (const auto &[name, bit] : words::kAttributeNames)
                if (bits & bit)
                    other->fail(DocumentReadStatus::BadValue,
                                "the " + std::string(name) + " bit has its own member");
            attributes |= bits;
        }
        // Through the document, which keeps its selection and its marks in
        // order; the fully-selected mark is given at the end, in its order.
        Art &art = *document_.art(id);
        // Sets every bit except the fully-selected mark. The mark is held back in marked_ so that
        // replayFullySelected can give it in the saved order.
        document_.setAttributes(art, ~std::uint32_t(kFullySelected), attributes);
        const bool carriesMark = (attributes & kFullySelected) != 0;
        std::optional<std::uint64_t> rank;
        if (auto order = n.optional("fullySelectedOrder")) {
            // Ranks count from 1. An art that carries the mark without a rank is recorded with the
            // largest rank, so it sorts after every ranked one.
            rank = order->integer<std::uint64_t>();
            if (*rank == 0) order->fail(DocumentReadStatus::BadValue, "the order counts from 1");
        }
        // A rank without the mark records a mark that was given and later cleared. The second
        // field, the count of earlier records, keeps reading order among equal ranks.
        if (rank || carriesMark)
            marked_.emplace_back(rank.value_or(std::numeric_limits<std::uint64_t>::max()), marked_.size(), id,
                                 carriesMark);
        if (auto tags = n.optional("tags")) {
            if (!tags->json.is_object()) tags->fail(DocumentReadStatus::WrongType, "expected an object");
            for (const auto &item : tags->json.items()) {
                const Node tag = tags->member(item.key());
                // A bare string is shorthand for the type "string". The object form needs both
                // type and value as strings.
                if (tag.json.is_string()) {
                    art.tags[item.key()] = Tag{"string", tag.string()};
                } else {
                    tag.expectObject({"type", "value"});
                    art.tags[item.key()] = Tag{tag.required("type").string(), tag.required("value").string()};
                }
            }
        }
    }

    void readLayer(const Node &n) {
        n.expectObject({"title", "locked", "hidden", "group", "art"});
        // Each layer is appended at the end, so layers keep their order in the text.
        Layer &layer = document_.insertLayer(document_.layers().size(), n.required("title").string());
        // The text says locked and hidden; the layer stores the opposites, editable and visible.
        // Both default to false in the text, so a layer is editable and visible by default.
        layer.editable = !flagOr(n, "locked", false);
        layer.visible = !flagOr(n, "hidden", false);
        const ArtId group = layer.group;
        // The layer's own group takes only the common members. Its children come from the layer's
        // "art" member.
        if (auto own = n.optional("group")) {
            own->expectObject({"selected", "locked", "hidden", "fullySelected", "otherAttributes",
                               "fullySelectedOrder", "tags"});
            readCommon(*own, group);
        }
        if (auto art = n.optional("art")) readChildren(*art, group);
    }

    // Recursion through readArt is bounded, because the parser has already refused text nested
    // past kMaxDocumentNesting. Each level of art takes at least two JSON levels, an array and
    // then an object.
    void readChildren(const Node &list, ArtId group) {
        for (std::size_t k = 0; k < list.array().size(); ++k)
            readArt(list.at(k), group);
    }

    void readArt(const Node &n, ArtId parent) {
        // Checked first, because required("type") needs an object to look in. type is read before
        // expectObject, so a missing type is reported before any unknown member.
        if (!n.json.is_object()) n.fail(DocumentReadStatus::WrongType, "expected an object");
        static constexpr std::array<std::string_view, 3> kTypes{"group", "path", "text"};
        const std::size_t type = n.required("type").word(kTypes);
        if (type == 0) {
            n.expectObject({"type", "selected", "locked", "hidden", "fullySelected", "otherAttributes",
                            "fullySelectedOrder", "tags", "art"});
            // A group is added before its children, so the children can name its id as their
            // parent. Its common members are read before them too, so its mark record comes first.
            const ArtId id = document_.addArt(parent, Group{}).id;
            readCommon(n, id);
            if (auto art = n.optional("art")) readChildren(*art, id);
        } else if (type == 1) {
            n.expectObject({"type", "selected", "locked", "hidden", "fullySelected", "otherAttributes",
                            "fullySelectedOrder", "tags", "closed", "centerPointVisible", "segments",
                            "style"});
            PathShape shape;
            shape.closed = flagOr(n, "closed", false);
            // An absent member keeps PathShape's own default.
            shape.centerPointVisible = flagOr(n, "centerPointVisible", shape.centerPointVisible);
            if (auto segments = n.optional("segments"))
                for (std::size_t k = 0; k < segments->array().size(); ++k)
                    shape.segments.push_back(segment(segments->at(k)));
            if (auto s = n.optional("style")) shape.style = style(*s);
            // Paths and text frames are fully built before they are added. Only then do they
            // receive their common members.
            readCommon(n, document_.addArt(parent, std::move(shape)).id);
        } else {
            n.expectObject({"type", "selected", "locked", "hidden", "fullySelected", "otherAttributes",
                            "fullySelectedOrder", "tags", "anchor", "runs", "paragraph"});
            TextFrame frame;
            frame.anchor = point(n.required("anchor"));
            if (auto runs = n.optional("runs"))
                for (std::size_t k = 0; k < runs->array().size(); ++k)
                    frame.story.runs.push_back(textRun(runs->at(k)));
            if (auto p = n.optional("paragraph")) frame.story.paragraph = paragraph(*p);
            readCommon(n, document_.addArt(parent, std::move(frame)).id);
        }
    }

    // An absent in or out handle sits on the anchor.
    static PathSegment segment(const Node &n) {
        n.expectObject({"anchor", "in", "out", "corner"});
        PathSegment s;
        s.anchor = point(n.required("anchor"));
        s.in = n.optional("in") ? point(n.member("in")) : s.anchor;
        s.out = n.optional("out") ? point(n.member("out")) : s.anchor;
        s.corner = flagOr(n, "corner", false);
        return s;
    }

    TextRun textRun(const Node &n) const {
        n.expectObject({"text", "font", "size", "tracking", "baselineShift", "fill", "stroke", "strokeWidth"});
        TextRun run;
        // The text arrives as UTF-8 and is stored as UTF-16.
        run.text = utf8ToUtf16(n.required("text").string());
        CharFeatures &f = run.features;
        if (auto font = n.optional("font")) f.font = font->string();
        // Each feature that is absent keeps the CharFeatures default. Fill and stroke accept any
        // kind of paint.
        if (auto size = n.optional("size")) f.size = size->number();
        if (auto tracking = n.optional("tracking")) f.tracking = tracking->integer<std::int32_t>();
        if (auto shift = n.optional("baselineShift")) f.baselineShift = shift->number();
        if (auto fill = n.optional("fill")) f.fill = paint(*fill);
        if (auto stroke = n.optional("stroke")) f.stroke = paint(*stroke);
        if (auto width = n.optional("strokeWidth")) f.strokeWidth = width->number();
        return run;
    }

    static ParagraphFeatures paragraph(const Node &n) {
        n.expectObject({"justification", "firstLineIndent", "startIndent", "leading"});
        ParagraphFeatures p;
        if (auto j = n.optional("justification"))
            p.justification = static_cast<Justification>(j->word(words::kJustifications));
        if (auto first = n.optional("firstLineIndent")) p.firstLineIndent = first->number();
        if (auto start = n.optional("startIndent")) p.startIndent = start->number();
        if (auto l = n.optional("leading")) p.leading = static_cast<Leading>(l->word(words::kLeadings));
        return p;
    }

    // Gives the fully-selected mark again in the recorded order, so that the
    // document's notion of the most recently marked art is what was saved.
    void replayFullySelected() {
        // Tuples sort by rank, then by reading order. With A at rank 2, B at rank 1 and C marked
        // without a rank, the order is B, A, C.
        std::sort(marked_.begin(), marked_.end());
        for (const auto &[rank, sequence, id, carriesMark] : marked_) {
            Art &art = *document_.art(id);
            // Setting the mark records this moment in the document. An art whose mark was cleared
            // then has it taken off again.
            document_.setAttributes(art, kFullySelected, kFullySelected);
            // A mark since cleared keeps its moment, not its place in the index.
            if (!carriesMark) document_.setAttributes(art, kFullySelected, 0);
        }
    }

    Document document_;
    SwatchIndex<CustomColorId> customs_;
    SwatchIndex<PatternId> patterns_;
    SwatchIndex<GradientId> gradients_;
    // Each entry holds the rank, the reading sequence, the art and whether the art keeps the mark.
    std::vector<std::tuple<std::uint64_t, std::size_t, ArtId, bool>> marked_;
};

// Collects the parsed value like the library's own parser, but keeps the
// byte offset of a syntax error instead of throwing.
class PositionedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    // The second argument turns off exceptions in the base class. sax_parse is a template on the
    // parser's own type, so the same-named members below are called in place of the base ones.
    explicit PositionedParser(Json &result) : json_sax_dom_parser(result, false) {}
    std::optional<DocumentReadError> error;
    // Checked before error in readJsonDocument. Stopping here returns false without a parse error,
    // so error stays empty.
    bool tooDeep = false; // stopped where values nest deeper than kMaxDocumentNesting

    // enter runs first, so a level past the bound stops the parse before the base class opens the
    // value.
    bool start_object(std::size_t elements) { return enter() && json_sax_dom_parser::start_object(elements); }
    bool start_array(std::size_t elements) { return enter() && json_sax_dom_parser::start_array(elements); }
    bool end_object() {
        // Closing a value gives back its level. When enter refuses, the parse stops there, so the
        // extra increment is never undone and never read.
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    // `position` counts the bytes read: for a syntax error the offending
    // byte is the last of them; a number too large for a double is reported
    // once it has been read whole, so it starts `token` bytes earlier.
    bool parse_error(std::size_t position, const std::string &token, const nlohmann::detail::exception &e) {
        // Only a number out of range is reported once its whole token has been read.
        const bool wholeToken = dynamic_cast<const nlohmann::detail::out_of_range *>(&e) != nullptr;
        // Example: in "[1,}" the position is 4, so the offending '}' is at offset 3. If "1e999"
        // opens the text, the position is 5 and the token is 5 bytes long, so the offset is 0.
        // std::min keeps the subtraction from going below zero.
        const std::size_t offset = wholeToken ? position - std::min(position, token.size())
                                              : position - std::min<std::size_t>(position, 1);
        error = DocumentReadError{DocumentReadStatus::NotJson, offset, reasonOf(e.what())};
        return false;
    }

  private:
    bool enter() {
        // With a bound of L, the opening of level L+1 is the first to be refused.
        if (++depth_ <= kMaxDocumentNesting) return true;
        tooDeep = true;
        return false;
    }
    std::size_t depth_ = 0;

    // "[json.exception.parse_error.101] parse error at line 1, column 6:
    // syntax error while parsing object - unexpected '}'; expected ':'"
    // becomes "unexpected '}'; expected ':'".
    static std::string reasonOf(std::string message) {
        // Each strip runs only when its prefix is present. A message of another shape keeps
        // whatever the earlier steps left.
        if (auto end = message.find("] "); message.front() == '[' && end != std::string::npos)
            message.erase(0, end + 2);
        if (message.rfind("parse error", 0) == 0)
            if (auto colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
        if (auto dash = message.find(" - ");
            message.rfind("syntax error", 0) == 0 && dash != std::string::npos)
            message.erase(0, dash + 3);
        return message;
    }
};

} // namespace

JsonDocumentRead readJsonDocument(std::string_view text) {
    Json json;
    PositionedParser parser(json);
    Json::sax_parse(text, &parser);
    // Nesting is tested first. Its offset comes from firstDeeperThan on the raw text, because the
    // parse stopped without a position; 0 is used if no such place is found.
    if (parser.tooDeep)
        return {std::nullopt,
                {DocumentReadStatus::TooDeep, firstDeeperThan(text, kMaxDocumentNesting).value_or(0),
                 "deeper than " + std::to_string(kMaxDocumentNesting) + " levels"}};
    if (parser.error) return {std::nullopt, *parser.error};
    try {
        // The tree is complete here, so every fault now comes from Reader. offsetOf finds the byte
        // offset again from the fault's path.
        return {Reader().read(Node{json}), {}};
    } catch (const Fault &fault) {
        return {std::nullopt, {fault.status, offsetOf(text, fault.path, fault.atName), fault.detail}};
    }
}

JsonDocumentFileRead readJsonDocumentFile(const std::filesystem::path &file, std::size_t maxBytes) {
    JsonDocumentFileRead result;
    SmallFileRead read = readSmallRegularFile(file, maxBytes);
    // Any failure of the read, including a file over maxBytes, ends here with no offset. A missing
    // file gets its own detail, and every other failure passes on the reader's refusal text.
    if (!read.bytes) {
        result.error = {DocumentReadStatus::Unreadable, std::nullopt,
                        read.missing() ? "there is no such file" : read.refusal};
        return result;
    }
    // The text is kept in the result, so offsets in an error can be read against it.
    result.text = std::move(*read.bytes);
    // Assigns only the JsonDocumentRead part of the result, leaving the text that was just stored
    // in place.
    static_cast<JsonDocumentRead &>(result) = readJsonDocument(result.text);
    return result;
}

} // namespace vyn::host
