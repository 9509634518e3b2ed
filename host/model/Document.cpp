/*
 * Keeps a document's model: ordered layers, each with a root group art; a table of art by id
 * linked by parent ids and child lists; selection marks; and tables of patterns, gradients and
 * custom colours. Every id comes from one process-wide counter, so ids grow in order of creation.
 * layerIndex_ maps a layer id to its position and is rewritten whenever positions shift.
 * setAttributes and eraseTree keep selected_ and fullySelectedByEvent_ in step with each art's
 * attribute bits.
 */
#include "model/Document.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace vyn::host {

// Relaxed ordering is enough because only uniqueness and growth are needed. Counting starts at 1.
std::uint64_t nextModelId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::u16string TextStory::text() const {
    std::u16string all;
    for (const auto &run : runs)
        all += run.text;
    return all;
}

// Only the first run is consulted. A story with no runs, or whose first run has no fill, reads as
// GrayPaint{0}.
Paint TextStory::paint() const {
    if (!runs.empty() && runs.front().features.fill) return *runs.front().features.fill;
    return GrayPaint{0};
}

Paint TextStory::strokePaint() const {
    if (!runs.empty() && runs.front().features.stroke) return *runs.front().features.stroke;
    return NoPaint{};
}

// Uses a width of 1 when there are no runs or the first run sets no stroke width.
float TextStory::strokeWidth() const {
    return runs.empty() ? 1.0f : runs.front().features.strokeWidth.value_or(1.0f);
}

PathStyle Document::defaultNewArtStyle() {
    PathStyle style;
    style.fillPainted = true;
    style.fill.paint = GrayPaint{1};
    style.strokePainted = true;
    style.stroke.paint = GrayPaint{0};
    return style;
}

Document Document::emptyA4() {
    Document d;
    d.artboards.push_back({"Artboard 1", Rect{0.0f, 841.89f, 595.28f, 0.0f}});
    return d;
}

// ---- layers ------------------------------------------------------------------

Layer &Document::insertLayer(std::size_t index, std::string title) {
    // The layer is built with an empty group id and then gets a fresh root group that has no
    // parent. An index past the end appends.
    Layer layer{newId<LayerTag>(), std::move(title), true, true, ArtId{}};
    layer.group = makeArt(layer.id, ArtId{}, Group{}).id;
    index = std::min(index, layers_.size());
    layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
    // Only layers from `index` onward moved. For example, inserting at 1 among three layers
    // rewrites the entries for positions 1 to 3.
    for (std::size_t i = index; i < layers_.size(); ++i)
        layerIndex_[layers_[i].id] = i;
    return layers_[index];
}

void Document::reverseLayers() {
    std::reverse(layers_.begin(), layers_.end());
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layerIndex_[layers_[i].id] = i;
}

Layer *Document::layer(LayerId id) {
    auto it = layerIndex_.find(id);
    return it == layerIndex_.end() ? nullptr : &layers_[it->second];
}

// Falls back to the first layer when the current id is unset or names no layer. The result is null
// only when there are no layers.
Layer *Document::currentLayer() {
    if (Layer *current = layer(currentLayer_)) return current;
    return layers_.empty() ? nullptr : &layers_.front();
}

const Layer *Document::layer(LayerId id) const { return const_cast<Document *>(this)->layer(id); }

// ---- art -----------------------------------------------------------------------

void ChildList::push_back(ArtId id) {
    slots_.push_back(id);
    ++live_;
    // Once the position index exists it is kept current; before that it is left to be built
    // lazily.
    if (indexed_) position_.emplace(id, slots_.size() - 1);
}

// Built on first use from the non-empty slots. Holes left by erase are ArtId{} and are skipped.
const std::unordered_map<ArtId, std::size_t> &ChildList::indexed() const {
    if (!indexed_) {
        position_.reserve(live_);
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i]) position_.emplace(slots_[i], i);
        indexed_ = true;
    }
    return position_;
}

void ChildList::erase(ArtId id) {
    indexed();
    auto it = position_.find(id);
    if (it == position_.end()) return;
    slots_[it->second] = ArtId{};
    position_.erase(it);
    --live_;
    // Trailing holes are dropped at once, so the last slot is never a hole.
    while (!slots_.empty() && !slots_.back())
        slots_.pop_back();
    // Compacts when holes outnumber live children. For example, 10 slots with 4 live gives 6
    // holes, which is more than 4, so the list closes up.
    if (slots_.size() - live_ > live_) closeUpHoles();
}

void ChildList::closeUpHoles() {
    // std::erase keeps the children's order. Every remaining child's position is then rewritten.
    std::erase(slots_, ArtId{});
    for (std::size_t i = 0; i < slots_.size(); ++i)
        position_[slots_[i]] = i;
}

Art *Document::art(ArtId id) {
    auto it = art_.find(id);
    return it == art_.end() ? nullptr : &it->second;
}

const Art *Document::art(ArtId id) const { return const_cast<Document *>(this)->art(id); }

void Document::reserveArt(std::size_t count) { art_.reserve(count); }

Art &Document::makeArt(LayerId layer, ArtId parent, std::variant<Group, PathShape, TextFrame> &&content) {
    // Made in its place in the table: an Art is big, and moving it costs.
    const ArtId id = newId<ArtTag>();
    Art &art = art_.try_emplace(id).first->second;
    art.id = id;
    art.layer = layer;
    art.parent = parent;
    art.content = std::move(content);
    return art;
}

Art &Document::addArt(ArtId group, std::variant<Group, PathShape, TextFrame> content) {
    Art *parent = art(group);
    // Throws when the id names no art or names non-group art. The child takes its parent's layer.
    if (!parent || !parent->group()) throw std::invalid_argument("new art must go inside a group");
    const LayerId layer = parent->layer;
    Art &child = makeArt(layer, group, std::move(content));
    art(group)->group()->children.push_back(child.id); // the emplace may have moved the parent
    return child;
}

void Document::removeArt(ArtId id) {
    Art *a = art(id);
    if (!a) return;
    // Only a layer's root group has no parent.
    if (!a->parent) throw std::invalid_argument("a layer's own group goes only with its layer");
    art(a->parent)->group()->children.erase(id);
    eraseTree(id);
}

void Document::eraseTree(ArtId id) {
    Art *a = art(id);
    if (!a) return;
    // Children are erased depth-first before the art itself.
    if (a->group())
        for (ArtId child : a->group()->children)
            eraseTree(child);
    // Drops the art's full-selection event and its selection entry, so that lastFullySelected and
    // selected_ never name erased art.
    if (a->attributes & kFullySelected) fullySelectedByEvent_.erase(a->fullySelectedAt);
    selected_.erase(id);
    art_.erase(id);
}

void Document::setAttributes(Art &art, std::uint32_t mask, std::uint32_t values) {
    if (mask & kFullySelected) {
        if (art.attributes & kFullySelected) fullySelectedByEvent_.erase(art.fullySelectedAt);
        if (values & kFullySelected) {
            // Marking again gives a new, larger event number, which makes the art the most recent.
            // For example, marking A (1), then B (2), then A again (3) makes A last.
            art.fullySelectedAt = ++markEvents_;
            fullySelectedByEvent_.emplace(art.fullySelectedAt, art.id);
        }
    }
    if (mask & kSelected) {
        if (values & kSelected)
            selected_.insert(art.id);
        else
            selected_.erase(art.id);
    }
    // Only the bits in `mask` change; the rest keep their values.
    art.attributes = (art.attributes & ~mask) | (values & mask);
}

const Art *Document::lastFullySelected() const {
    return fullySelectedByEvent_.empty() ? nullptr : art(fullySelectedByEvent_.rbegin()->second);
}

bool Document::inLockedLayer(const Art &art) const {
    const Layer *l = layer(art.layer);
    return l && !l->editable;
}

// ---- swatches ------------------------------------------------------------------

namespace {
template <class Id, class T> const T *findIn(const std::unordered_map<Id, T> &map, Id id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// Ids grow with every new object, so their order is the order of addition.
template <class Id, class T> std::vector<Id> idsIn(const std::unordered_map<Id, T> &map) {
    std::vector<Id> ids;
    for (const auto &entry : map)
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

// Each addition gets a fresh id, so adding the same pattern twice gives two entries.
PatternId Document::addPattern(Pattern pattern) {
    PatternId id = newId<PatternTag>();
    patterns_.emplace(id, std::move(pattern));
    return id;
}

GradientId Document::addGradient(Gradient gradient) {
    GradientId id = newId<GradientTag>();
    gradients_.emplace(id, std::move(gradient));
    return id;
}

CustomColorId Document::addCustomColor(CustomColor color) {
    CustomColorId id = newId<CustomColorTag>();
    customColors_.emplace(id, std::move(color));
    return id;
}

const Pattern *Document::pattern(PatternId id) const { return findIn(patterns_, id); }
const Gradient *Document::gradient(GradientId id) const { return findIn(gradients_, id); }
const CustomColor *Document::customColor(CustomColorId id) const { return findIn(customColors_, id); }
std::vector<PatternId> Document::patternIds() const { return idsIn(patterns_); }
std::vector<GradientId> Document::gradientIds() const { return idsIn(gradients_); }
std::vector<CustomColorId> Document::customColorIds() const { return idsIn(customColors_); }

} // namespace vyn::host
