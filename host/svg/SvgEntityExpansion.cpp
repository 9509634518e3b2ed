/*
 * Walks a parsed tree in document order and expands the entity references in each attribute value
 * and text node through one EntityExpander, so the whole file shares one budget. A value the
 * parser stores outside its buffer after expansion is recorded in MovedValues with the file offset
 * of its unexpanded text, so offsetInFile can still map it. The walk stops at the first refusal.
 */
#include "svg/SvgEntityExpansion.h"

#include <cstring>
#include <functional>

namespace vyn::host::svg {

void MovedValues::add(const char *value, std::size_t size, std::size_t fileOffset) {
    // Keyed by start pointer, so a later value stored at the same address replaces the earlier
    // record.
    moved_[value] = Moved{size, fileOffset};
}

std::optional<std::size_t> MovedValues::fileOffset(const char *p) const {
    // The last value starting at or before p is the only one that can hold p; p exactly at its end
    // still counts.
    auto after = moved_.upper_bound(p);
    if (after == moved_.begin()) return std::nullopt;
    const auto &[begin, value] = *std::prev(after);
    // Pointers into different blocks compare through std::less, which is a
    // total order; within a value, plain arithmetic is sound.
    if (std::less<const char *>()(begin + value.size, p)) return std::nullopt;
    return value.fileOffset;
}

std::optional<std::size_t> offsetInFile(const char *p, const char *buffer, std::size_t size,
                                        const MovedValues *moved) {
    const std::less_equal<const char *> notAfter;
    // The end is inclusive, so a pointer at buffer + size maps to offset size.
    if (notAfter(buffer, p) && notAfter(p, buffer + size)) return static_cast<std::size_t>(p - buffer);
    if (moved) return moved->fileOffset(p);
    return std::nullopt;
}

namespace {

// The node after `n` in document order, within `top`'s subtree.
pugi::xml_node nextInOrder(pugi::xml_node n, pugi::xml_node top) {
    if (n.first_child()) return n.first_child();
    // Climbs to the nearest ancestor with a next sibling, never past top.
    while (n && n != top && !n.next_sibling())
        n = n.parent();
    return n && n != top ? n.next_sibling() : pugi::xml_node();
}

} // namespace

std::optional<EntityProblem> expandEntityReferences(pugi::xml_node document, const char *buffer,
                                                    std::size_t size, const EntityDeclarations &declarations,
                                                    const EntityExpander::Warn &warn, MovedValues &moved) {
    EntityExpander expander(declarations, size, warn);
    // Replaces a value holding a '&' by its expansion.
    auto expand = [&](const char *value, EntityContext context, auto &&set) -> bool {
        if (!std::strchr(value, '&')) return true;
        // The value has not moved yet, so only the buffer is consulted; outside it the offset
        // falls back to 0.
        const auto offset = offsetInFile(value, buffer, size, nullptr);
        const std::optional<std::string> expanded = expander.expand(value, offset.value_or(0), context);
        if (!expanded) return false;
        const char *now = set(expanded->c_str());
        // The new pointer is recorded only when it left the buffer.
        if (!offsetInFile(now, buffer, size, nullptr)) moved.add(now, expanded->size(), offset.value_or(0));
        return true;
    };
    for (pugi::xml_node n = document.first_child(); n; n = nextInOrder(n, document)) {
        if (n.type() == pugi::node_element) {
            for (pugi::xml_attribute a : n.attributes()) {
                const auto set = [&](const char *v) {
                    a.set_value(v);
                    return a.value();
                };
                if (!expand(a.value(), EntityContext::Attribute, set)) return expander.problem();
            }
        } else if (n.type() == pugi::node_pcdata) {
            const auto set = [&](const char *v) {
                n.set_value(v);
                return n.value();
            };
            if (!expand(n.value(), EntityContext::Content, set)) return expander.problem();
        }
    }
    return std::nullopt;
}

} // namespace vyn::host::svg
