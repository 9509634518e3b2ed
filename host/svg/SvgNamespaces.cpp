/*
 * Resolves prefixes to namespace URIs for one parsed document. The constructor records the root's
 * declarations as scope 0 and caches the root's default URI. Until noteDeclarationBelowRoot is
 * called, every look-up reads scope 0 alone; after it, the first look-up indexes every element
 * once. uriOf walks from an element's scope through parent links to scope 0, and isSvg, attribute
 * and href all build on it.
 */
#include "svg/SvgNamespaces.h"

#include "svg/SvgElements.h"

namespace vyn::host::svg {

// Splits at the first colon, so "a:b:c" gives prefix "a" and local "b:c"; a name with no colon has
// an empty prefix.
std::pair<std::string_view, std::string_view> splitQualifiedName(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {{}, name};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

Namespaces::Namespaces(pugi::xml_node root) : root_(root) {
    scopes_.emplace_back();
    addBindings(scopes_.front(), root);
    const auto [prefix, local] = splitQualifiedName(root.name());
    // nested_ is still false here, so this reads scope 0 only; the empty prefix asks for the
    // default binding.
    rootDefault_ = uriOf(root, {});
    namespaceless_ = prefix.empty() && rootDefault_.empty();
}

void Namespaces::addBindings(Scope &scope, pugi::xml_node element) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        // Bindings keep attribute order, and a repeated prefix is appended again; uriOf searches
        // from the back.
        if (name == "xmlns")
            scope.bindings.emplace_back(std::string_view{}, a.value());
        else if (name.starts_with("xmlns:"))
            scope.bindings.emplace_back(name.substr(6), a.value());
    }
}

void Namespaces::indexScopes() const {
    indexed_ = true;
    // The walk is in document order, so a parent's scope is known before
    // its children's; `open` holds the scope of each element on the path.
    std::vector<std::uint32_t> open;
    // An element that declares nothing shares its parent's scope index, so scopes_ grows only at
    // declaring elements. A new scope is pushed after its parent's, so a parent index is always
    // smaller and every chain ends at 0.
    forEachElement(root_, [&](pugi::xml_node n, std::size_t depth) {
        open.resize(depth + 1);
        std::uint32_t scope = 0;
        if (depth > 0) {
            scope = open[depth - 1];
            Scope own;
            own.parent = scope;
            addBindings(own, n);
            if (!own.bindings.empty()) {
                scopes_.push_back(std::move(own));
                scope = static_cast<std::uint32_t>(scopes_.size() - 1);
            }
        }
        open[depth] = scope;
        scopeOfElement_.emplace(n.internal_object(), scope);
    });
}

const Namespaces::Scope &Namespaces::scopeOf(pugi::xml_node element) const {
    if (!nested_) return scopes_.front();
    if (!indexed_) indexScopes();
    const auto it = scopeOfElement_.find(element.internal_object());
    // An element not seen in the walk falls back to scope 0.
    return scopes_[it == scopeOfElement_.end() ? 0 : it->second];
}

std::string_view Namespaces::uriOf(pugi::xml_node element, std::string_view prefix) const {
    // The xml prefix is bound by XML itself and needs no declaration.
    if (prefix == "xml") return kXmlNamespace;
    for (const Scope *scope = &scopeOf(element);; scope = &scopes_[scope->parent]) {
        // The latest binding of a prefix on one element wins, as a parser
        // that allows the repeat would take it.
        for (auto b = scope->bindings.rbegin(); b != scope->bindings.rend(); ++b)
            if (b->first == prefix) return b->second;
        // Scope 0 is its own parent, so the loop stops there. An unbound prefix, or no default
        // namespace, yields an empty view.
        if (scope == &scopes_.front()) return {};
    }
}

bool Namespaces::isSvg(pugi::xml_node element) const {
    const auto [prefix, local] = splitQualifiedName(element.name());
    const std::string_view uri = uriOf(element, prefix);
    // Example: <svg:rect> with xmlns:svg bound to the SVG URI is SVG. An unprefixed <rect> also
    // counts when the root has neither a prefix nor an xmlns.
    return uri == std::string_view(kSvgNamespace) || (namespaceless_ && uri.empty() && prefix.empty());
}

pugi::xml_attribute Namespaces::attribute(pugi::xml_node element, std::string_view uri,
                                          std::string_view local) const {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const auto [prefix, name] = splitQualifiedName(a.name());
        // An attribute without a prefix is in no namespace, whatever the
        // default namespace is.
        if (name != local || prefix.empty() || prefix == "xmlns") continue;
        // The first attribute in document order whose prefix resolves to uri wins, so xl:href and
        // xlink:href both match when both prefixes name XLink.
        if (uriOf(element, prefix) == uri) return a;
    }
    return {};
}

pugi::xml_attribute Namespaces::href(pugi::xml_node element) const {
    if (const pugi::xml_attribute plain = element.attribute("href")) return plain;
    return attribute(element, kXlinkNamespace, "href");
}

} // namespace vyn::host::svg
