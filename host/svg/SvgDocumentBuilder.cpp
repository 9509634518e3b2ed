/*
 * Turns a parsed SVG tree into a Document and the map from its art back to the source elements.
 * run() parses the optional selection selectors, then survey() visits every element once to check
 * nesting depth and collect namespaces, tag prefixes, referenced ids, colour profiles and style
 * sheets; readArtboard() then fixes the viewport and artboard and creates the paint resolver, and
 * only after that is the tree walked. walk() computes each element's style and transform into a
 * WalkState and hands it to the container, shape, text or <use> walker, which pass a child state
 * down. A depth or size refusal is thrown as SvgRefusal and caught in run(), where it becomes the
 * read error; value warnings are deduplicated by the address of the value in the buffer.
 */
#include "svg/SvgDocumentBuilder.h"

#include <algorithm>
#include <cmath>

#include "svg/SvgBuilder.h"
#include "svg/SvgLimits.h"
#include "svg/SvgNumbers.h"
#include "svg/SvgPathArt.h"
#include "svg/SvgText.h"
#include "svg/SvgTransform.h"

namespace vyn::host::svg {
namespace {

// An empty value, or one that trims to "none" in any case (" None "), counts as unset.
bool isSet(std::string_view value) { return !value.empty() && !equalsIgnoringCase(trimmed(value), "none"); }

} // namespace

SvgBuilder::SvgBuilder(const ParsedSvg &parsed, const SvgReadOptions &options, SvgDiagnostics &diagnostics)
    : parsed_(parsed), options_(options), diagnostics_(diagnostics), namespaces_(parsed.root),
      fonts_(options.fontName),
      styles_(sheet_,
              [this](std::string_view value, std::string_view reason) { reportValue(value, reason); }),
      bounds_(
          [this](pugi::xml_node n) -> std::optional<pugi::xml_node> {
              // Only a <use> in the SVG namespace has a target; any other element gives none, so
              // the bounds are taken from the element itself.
              if (localName(n) != "use" || !namespaces_.isSvg(n)) return std::nullopt;
              return find(hrefOf(n, namespaces_));
          },
              [this](pugi::xml_node n) { return offsetOf(n); }) {}

std::size_t SvgBuilder::offsetOf(const char *p) const {
    // A value read from a style sheet points into the sheet's own copy, so it is mapped back to
    // where it stands in the file; a pointer found nowhere in the file gives offset 0.
    if (const auto original = sheet_.original(p)) p = *original;
    return offsetInFile(p, parsed_.buffer, parsed_.bufferSize, parsed_.moved).value_or(0);
}

// At most this many bytes of a value are quoted in a warning: a file may
// hold a value of megabytes.
constexpr std::size_t kQuotedValueBytes = 60;

namespace {

// The text in quotes, cut after kQuotedValueBytes.
std::string quoted(std::string_view value) {
    std::string message = "\"";
    if (value.size() <= kQuotedValueBytes) {
        message += value;
    } else {
        // Cut before a character's continuation bytes, never inside it.
        std::size_t end = kQuotedValueBytes;
        // value[end] is the first byte left out; while it is a continuation byte the cut steps
        // back, so a character straddling byte 60 is dropped whole: a 3-byte character starting at
        // byte 59 leaves 59 bytes and the ellipsis.
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
            --end;
        message += value.substr(0, end);
        message += "\xE2\x80\xA6"; // …
    }
    return message + "\"";
}

} // namespace

void SvgBuilder::reportValue(std::string_view value, std::string_view reason) {
    // Keyed by the value's address, not its text: the same value is warned once however often it
    // is read, while equal text at two places gives two warnings. The paint callback made in
    // readArtboard shares this set.
    if (!reported_.emplace(value.data(), true).second) return;
    diagnostics_.warn(WarningKind::Paint, offsetOf(value.data()), quoted(value) + ": " + std::string(reason));
}

// One warning per distinct selector text, however many rules hold it.
void SvgBuilder::reportUnknownSelectors() {
    // Called only after the sheet is finished, so every rule from every <style> element has been
    // seen.
    for (std::string_view text : sheet_.unknownSelectors())
        diagnostics_.warn(WarningKind::Selector, offsetOf(text.data()),
                          quoted(text) + ": this selector is not one this reader knows; its rule is dropped");
}

pugi::xml_node SvgBuilder::find(std::string_view id) {
    if (id.empty()) return {};
    // Only the ids the file refers to are indexed, in one pass at the first
    // look-up; one it does not refer to in a way the survey saw (never, but
    // it costs nothing to be sure) indexes every id.
    const bool named = referenced_.count(id) > 0;
    // The first look-up indexes only ids named in referenced_; a later look-up of an id not named
    // there rebuilds the index with every id, after which no rebuild happens. try_emplace keeps
    // the first element in document order when an id repeats.
    if (!idsIndexed_ || (!named && !allIdsIndexed_)) {
        idsIndexed_ = true;
        allIdsIndexed_ = !named;
        forEachElement(parsed_.root, [&](pugi::xml_node n, std::size_t) {
            if (const pugi::xml_attribute a = n.attribute("id"))
                if (allIdsIndexed_ || referenced_.count(a.value())) ids_.try_emplace(a.value(), n);
        });
    }
    const auto it = ids_.find(id);
    return it == ids_.end() ? pugi::xml_node{} : it->second;
}

// The ids `text` names in url(#id) (or url('#id')).
void SvgBuilder::noteUrlReferences(std::string_view text) {
    // The next search starts past the "url(" just read, so each occurrence is handled once.
    for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 4)) {
        std::string_view rest = trimmed(text.substr(at + 4));
        if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) rest.remove_prefix(1);
        if (rest.empty() || rest.front() != '#') continue;
        rest.remove_prefix(1);
        // With no terminator the id runs to the end of the text; url('#grad') and url(#grad) both
        // note "grad".
        const std::size_t end = rest.find_first_of(")\"' \t\r\n");
        referenced_.insert(rest.substr(0, end));
    }
}

// One pass over every element before building: nesting depth, the style
// sheets, the prefixes of the tag namespace.
void SvgBuilder::survey() {
    forEachElement(parsed_.root, [&](pugi::xml_node n, std::size_t depth) {
        // Checked here, before anything is built, so a too-deep file is refused without partial
        // art.
        if (depth > kMaxSvgDepth)
            throw SvgRefusal{offsetOf(n),
                             "elements nest deeper than " + std::to_string(kMaxSvgDepth) + " levels"};
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name(), value = a.value();
            if (depth > 0 && (name == "xmlns" || name.starts_with("xmlns:"))) namespaces_.noteDeclarationBelowRoot();
            // Removing "xmlns:" (6 bytes) leaves the prefix itself, as applyTags compares it.
            if (name.starts_with("xmlns:") && isTagNamespace(value)) tagPrefixes_.push_back(name.substr(6));
            // What an element may refer to: another by href, a paint server
            // (or a filter, a clip path) by url().
            if ((name == "href" || name.ends_with(":href")) && value.starts_with('#'))
                referenced_.insert(value.substr(1));
            else if (value.find("url(") != std::string_view::npos)
                noteUrlReferences(value);
        }
        if (localName(n) == "color-profile" && namespaces_.isSvg(n)) {
            // A profile is added under each of its three names; add() ignores empty ones, so an
            // absent attribute adds nothing.
            profiles_.add(n.attribute("name").value());
            profiles_.add(namespaces_.attribute(n, kInkscapeNamespace, "label").value());
            profiles_.add(n.attribute("id").value());
        }
        if (localName(n) == "style" && namespaces_.isSvg(n)) {
            const std::string_view type = n.attribute("type").value();
            // A <style> with any other type is not read as CSS.
            if (type.empty() || type == "text/css")
                for (pugi::xml_node text : n.children())
                    if (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata) {
                        sheet_.add(text.value());
                        noteUrlReferences(text.value());
                    }
        }
    });
    // The sheet is finished only once every <style> text has been added, whatever its place in the
    // file; styles are told the profiles only after all <color-profile> elements have been seen.
    sheet_.finish();
    styles_.useColorProfiles(profiles_);
    reportUnknownSelectors();
}

void SvgBuilder::readArtboard() {
    readFirstRootSize();
    const SvgRootSize &first = built_.rootSize;
    Rect bounds;
    std::optional<std::array<double, 4>> viewBox;
    if (first.viewBox) {
        viewBox = parseViewBox(*first.viewBox);
        if (!viewBox)
            diagnostics_.warn(WarningKind::Value,
                              first.recorded ? offsetOf(parsed_.root) : offsetOf(parsed_.root.attribute("viewBox").value()),
                              "the viewBox is not four numbers with a positive size; it is ignored");
    }
    auto size = [&](const std::optional<std::string> &given, double fallback) {
        const std::string_view text = trimmed(given ? std::string_view(*given) : std::string_view());
        // A percentage, an unparsable length or a size of zero or below falls back: width="50%"
        // gives 300.
        if (text.empty() || text.back() == '%') return fallback;
        const auto v = parseLength(text);
        return v && *v > 0 ? *v : fallback;
    };
    if (viewBox) {
        const auto &v = *viewBox;
        // Document y runs upward, so SVG y is negated: viewBox "-10 20 100 50" gives left -10, top
        // -20, right 90, bottom -70.
        bounds = {static_cast<float>(v[0]), static_cast<float>(-v[1]), static_cast<float>(v[0] + v[2]),
                  static_cast<float>(-(v[1] + v[3]))};
        viewportWidth_ = v[2];
        viewportHeight_ = v[3];
    } else {
        // Without a viewBox, user units are CSS pixels and the size is the
        // width and height; a browser's default size when they are absent.
        viewportWidth_ = size(first.width, 300);
        viewportHeight_ = size(first.height, 150);
        bounds = {0, 0, static_cast<float>(viewportWidth_), static_cast<float>(-viewportHeight_)};
    }
    built_.rootSize.left = bounds.left;
    built_.rootSize.top = bounds.top;
    built_.rootSize.right = bounds.right;
    built_.rootSize.bottom = bounds.bottom;
    // The diagonal over √2, the base for percentages tied to neither axis: 300 by 150 gives
    // √112500 / √2 ≈ 237.2.
    viewportSize_ = std::hypot(viewportWidth_, viewportHeight_) / std::sqrt(2.0);
    document_.artboards.push_back({"Artboard 1", bounds});
    document_.colorModel = ColorModel::RGB;
    // The paint resolver exists only from here on; walking before readArtboard would dereference
    // an empty paints_.
    paints_.emplace(
        document_, [this](std::string_view id) { return find(id); }, namespaces_, styles_,
        [this](std::string_view value, std::string_view reason) {
            // Shares reported_ with reportValue, so a value already warned there is not warned
            // again, and this message carries only the reason.
            if (reported_.emplace(value.data(), true).second)
                diagnostics_.warn(WarningKind::Paint, offsetOf(value.data()), reason);
        },
        Point{bounds.left, bounds.top}, viewportWidth_, viewportHeight_);
}

Affine SvgBuilder::transformOf(pugi::xml_node element) {
    const pugi::xml_attribute a = element.attribute("transform");
    // No transform, or one that does not parse (warned), leaves the identity.
    if (!a) return {};
    if (const auto t = parseTransform(a.value())) return *t;
    diagnostics_.warn(WarningKind::Value, offsetOf(a.value()),
                      "this transform is not understood; it is ignored");
    return {};
}

bool SvgBuilder::selectedBySelector(pugi::xml_node element) const {
    for (const Selector &s : selectors_)
        if (selectorMatcher_.matches(s, element)) return true;
    return false;
}

void SvgBuilder::select(ArtId id) {
    Art *art = document_.art(id);
    // Missing art, or art already selected, is not counted again in built_.selected.
    if (!art || (art->attributes & kSelected)) return;
    document_.setAttributes(*art, kSelected, kSelected);
    ++built_.selected;
}

void SvgBuilder::applyTags(Art &art, pugi::xml_node element) const {
    if (tagPrefixes_.empty()) return;
    const std::string_view tagAttribute = options_.chart.tagAttributePrefix;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        const std::size_t colon = name.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view prefix = name.substr(0, colon), local = name.substr(colon + 1);
        // An attribute qualifies only when its prefix was bound to a tag namespace in survey() and
        // its local name is longer than the tag prefix; the rest of the name is the tag key, and a
        // later attribute with the same key overwrites.
        if (!local.starts_with(tagAttribute) || local.size() == tagAttribute.size()) continue;
        if (std::find(tagPrefixes_.begin(), tagPrefixes_.end(), prefix) == tagPrefixes_.end()) continue;
        art.tags[std::string(local.substr(tagAttribute.size()))] = Tag{"string", a.value()};
    }
}

void SvgBuilder::finish(ArtId id, pugi::xml_node element, bool hidden, bool selected) {
    Art *art = document_.art(id);
    if (!art) return;
    std::uint32_t attributes = 0;
    if (hidden) attributes |= kHidden;
    if (isInsensitive(element, namespaces_)) attributes |= kLocked;
    // Only the hidden and locked bits are written, and only when one is set.
    if (attributes) document_.setAttributes(*art, kHidden | kLocked, attributes);
    applyTags(*art, element);
    if (selected) select(id);
}

void SvgBuilder::tally(const SpecifiedStyle &style) {
    if (isSet(style[Property::Filter])) diagnostics_.notModelled(NotModelled::Filter);
    if (isSet(style[Property::Mask])) diagnostics_.notModelled(NotModelled::Mask);
    if (isSet(style[Property::ClipPath])) diagnostics_.notModelled(NotModelled::ClipPath);
    // Each property counts once per element that sets it; the three marker properties count once
    // together.
    if (isSet(style[Property::MarkerStart]) || isSet(style[Property::MarkerMid]) ||
        isSet(style[Property::MarkerEnd]))
        diagnostics_.notModelled(NotModelled::Marker);
}

void SvgBuilder::walk(pugi::xml_node element, const ElementType &type, const WalkState &above) {
    if (type.kind == ElementKind::Nameless || type.nonRendering()) return;
    if (type.kind == ElementKind::NotModelled) {
        diagnostics_.notModelled(type.notModelled);
        return;
    }
    if (type.kind == ElementKind::Unknown) return;
    if (above.depth > kMaxSvgDepth)
        throw SvgRefusal{offsetOf(element), "elements (with <use> expanded) nest deeper than " +
                                                std::to_string(kMaxSvgDepth) + " levels"};
    // The art budget is spent only inside a <use> expansion; once it runs out, every later element
    // there is dropped, and the warning is given once.
    if (above.inUse && !bounds_.spend()) {
        if (!useCutReported_)
            diagnostics_.warn(WarningKind::Use, offsetOf(element),
                              "<use> expansion stops here, past " + std::to_string(kUseArtBudget) +
                                  " art objects or its time; the rest of the <use> references is not read");
        useCutReported_ = true;
        return;
    }
    const SpecifiedStyle specified = styles_.specified(element);
    const ComputedStyle style = styles_.compute(specified, above.style, viewportSize_);
    tally(specified);
    // Parent and depth stay those of the element above; below() gives the children theirs. Once an
    // ancestor is selected, the selectors are no longer evaluated.
    const WalkState here{above.parent,
                         style,
                         above.ctm * transformOf(element),
                         above.depth,
                         above.selected || (!selectors_.empty() && selectedBySelector(element)),
                         above.inUse};
    switch (type.kind) {
    case ElementKind::Text: walkText(element, here); break;
    case ElementKind::Use: walkUse(element, here); break;
    case ElementKind::Shape: walkShape(element, type.name, here); break;
    default: walkContainer(element, type.kind, here); break;
    }
}

void SvgBuilder::walkContainer(pugi::xml_node element, ElementKind kind, const WalkState &here) {
    Affine ctm = here.ctm;
    if (kind == ElementKind::Svg) {
        const double x = parseLength(element.attribute("x").value(), viewportWidth_).value_or(0);
        const double y = parseLength(element.attribute("y").value(), viewportHeight_).value_or(0);
        // A nested <svg> is moved by x and y first, then its viewBox is fitted into its width and
        // height; percentages count against the root viewport.
        ctm = ctm * Affine::translate(x, y);
        const double w =
            parseLength(element.attribute("width").value(), viewportWidth_).value_or(viewportWidth_);
        const double h =
            parseLength(element.attribute("height").value(), viewportHeight_).value_or(viewportHeight_);
        if (const auto viewBox = parseViewBox(element.attribute("viewBox").value()))
            ctm = ctm * viewBoxTransform(viewBox->data(), 0, 0, w, h,
                                         element.attribute("preserveAspectRatio").value());
    }
    const ArtId group = document_.addArt(here.parent, Group{}).id;
    record(group);
    finish(group, element, here.style.displayNone, here.selected);
    const WalkState inside = here.below(group, here.style, ctm);
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const ElementType type = typeOf(child);
        if (kind == ElementKind::Switch) {
            // A switch draws its first child whose conditions hold; this
            // reader meets no required extension or feature.
            if (child.attribute("requiredExtensions") || child.attribute("requiredFeatures") ||
                type.nonRendering())
                continue;
            // The first child that passes is walked and the rest are skipped, even when walk()
            // itself draws nothing for it.
            walk(child, type, inside);
            break;
        }
        walk(child, type, inside);
    }
}

void SvgBuilder::walkShape(pugi::xml_node element, std::string_view name, const WalkState &here) {
    const ComputedStyle &style = here.style;
    const Outline outline = shapeOutline(element, name, lengthBase(style));
    if (outline.errorAt) {
        const char *data = element.attribute("d").value();
        // errorAt counts from the start of the d value.
        diagnostics_.warn(WarningKind::Value, offsetOf(data) + *outline.errorAt,
                          "the path data is not understood from here on; the path is drawn up to here");
    }
    // Only a paint server can be measured in the box (objectBoundingBox):
    // the box of a shape painted with colours is never needed.
    const bool server =
        style.fill.kind == PaintValue::Kind::Url || style.stroke.kind == PaintValue::Kind::Url;
    // Without a url() paint the box is never measured.
    const std::optional<Box> box = server ? boundingBox(outline) : std::nullopt;
    const Affine toDocument = kFlip * here.ctm;
    Paint fill = paints_->paint(style.fill, style.color, box, toDocument);
    Paint stroke = paints_->paint(style.stroke, style.color, box, toDocument);
    // The square root of the area scale: scale(2, 8) has determinant 16 and gives line widths
    // times 4.
    const double lineScale = std::sqrt(std::fabs(here.ctm.determinant()));
    // Every element opened here is closed at the end, after its art is recorded.
    const bool opened = openSource(element);
    const std::vector<ArtId> made =
        addOutlineArt(document_, here.parent, outline, toDocument,
                      pathStyleOf(style, std::move(fill), std::move(stroke), lineScale));
    for (ArtId id : made) {
        record(id);
        if (here.selected) select(id);
    }
    // Hidden, locked and tags go on the first art made; the others get only the selection.
    if (!made.empty()) finish(made.front(), element, style.displayNone || !style.visible, here.selected);
    sourceMap_.close(opened);
}

void SvgBuilder::walkText(pugi::xml_node element, const WalkState &here) {
    const bool opened = openSource(element);
    TextContext context{document_, styles_, *paints_, namespaces_, fonts_, lengthBase(here.style), viewportSize_};
    for (const TextFrameMade &frame :
         addTextArt(context, here.parent, element, here.style, kFlip * here.ctm)) {
        record(frame.art);
        // A frame may come from a child element, which can be selected by its own match; hidden
        // and locked still come from the <text>, and the child's tags, applied after, overwrite
        // equal keys.
        const bool frameSelected = here.selected || (frame.owner != element && !selectors_.empty() &&
                                                     selectedBySelector(frame.owner));
        finish(frame.art, element, here.style.displayNone || frame.hidden, frameSelected);
        if (frame.owner != element)
            if (Art *art = document_.art(frame.art)) applyTags(*art, frame.owner);
    }
    sourceMap_.close(opened);
}

BuiltSvg SvgBuilder::run() {
    if (!options_.select.empty()) {
        auto selectors = parseSelectorList(options_.select);
        if (!selectors) {
            built_.error = diagnostics_.error(
                SvgReadStatus::BadSelector,
                "the selector \"" + options_.select +
                    "\" is not one this reader knows (CSS selectors of Selectors Level 3, :is() and :where())");
            // A bad selector fails the read before the file is surveyed.
            return std::move(built_);
        }
        selectors_ = std::move(*selectors);
    }
    // About one art object, and at most one source element, per element.
    document_.reserveArt(parsed_.spans.spans.size());
    sourceMap_.reserve(parsed_.spans.spans.size());
    try {
        survey();
        readArtboard();
        walkTop();
    } catch (const SvgRefusal &refusal) {
        // After a refusal no document is returned; the chart layer is cleared and only the error
        // stands.
        built_.error = diagnostics_.errorAt(SvgReadStatus::Refused, refusal.offset, refusal.reason);
        built_.chartLayer.reset();
        return std::move(built_);
    }
    // Reached only when readArtboard has run, so paints_ exists.
    built_.paintServers = paints_->elements();
    built_.elements = sourceMap_.takeElements();
    built_.elementArt = sourceMap_.takeArt();
    built_.document = std::move(document_);
    return std::move(built_);
}

BuiltSvg buildSvgDocument(const ParsedSvg &parsed, const SvgReadOptions &options,
                          SvgDiagnostics &diagnostics) {
    return SvgBuilder(parsed, options, diagnostics).run();
}

} // namespace vyn::host::svg
