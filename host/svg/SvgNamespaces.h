// SvgNamespaces.h — which namespace an element or attribute is in, found
// by the URI its prefix is bound to, as an XML reader must, not by the
// prefix as written: a file may bind XLink to `xl:` or write its elements
// as `svg:rect`.
//
// Most files declare their namespaces on the root alone; then every element
// resolves a prefix against the root's declarations and nothing else is
// kept. A file that declares namespaces below the root gets, at the first
// look-up, one pass that records each element's scope (the bindings of its
// nearest declaring ancestor, chained to theirs), so a look-up never walks
// up the tree.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "render/NamespaceUris.h"

namespace vyn::host::svg {

// The prefix of a qualified name ("" when it has none) and its local part.
std::pair<std::string_view, std::string_view> splitQualifiedName(std::string_view name);

class Namespaces {
  public:
    explicit Namespaces(pugi::xml_node root);

    // For the survey: `element` (not the root) declares a namespace.
    void noteDeclarationBelowRoot() { nested_ = true; }

    // The URI `prefix` is bound to at `element` ("" for the default
    // namespace); empty when it is bound to none.
    std::string_view uriOf(pugi::xml_node element, std::string_view prefix) const;

    // Whether `element` is an SVG element: in the SVG namespace or, in a
    // file whose root declares no namespace at all, in none.
    bool isSvg(pugi::xml_node element) const;

    // The attribute `local` in the namespace `uri`, whatever prefix the file
    // binds to it; none when the element has no such attribute.
    pugi::xml_attribute attribute(pugi::xml_node element, std::string_view uri, std::string_view local) const;

    // href, or an XLink href (SVG 2 takes the plain one first).
    pugi::xml_attribute href(pugi::xml_node element) const;

    // Whether an element written without a prefix just before the root's
    // end tag is read as SVG: the root's default namespace is SVG's, or the
    // file declares none.
    bool unprefixedIsSvgAtRoot() const {
        return rootDefault_ == std::string_view(kSvgNamespace) || namespaceless_;
    }

  private:
    struct Scope {
        std::uint32_t parent = 0; // scopes_[0] is the root's, its own parent
        std::vector<std::pair<std::string_view, std::string_view>> bindings; // prefix, URI
    };
    static void addBindings(Scope &scope, pugi::xml_node element);
    const Scope &scopeOf(pugi::xml_node element) const;
    void indexScopes() const;

    pugi::xml_node root_;
    std::string_view rootDefault_;
    bool namespaceless_ = false; // the root declares no namespace and has no prefix
    bool nested_ = false;
    mutable bool indexed_ = false;
    mutable std::vector<Scope> scopes_;
    mutable std::unordered_map<const void *, std::uint32_t> scopeOfElement_; // every element, when nested_
};

} // namespace vyn::host::svg
