// SvgEntityExpansion.h — the entity references of a parsed tree expanded in
// its attribute values and text (SvgEntities.h), for a file that declares
// entities and was parsed without the parser's own escapes.
//
// A value the parser holds in its buffer stands at its offset in the file,
// which warnings and the writer rely on. An expanded value that is longer
// than its text in the file leaves the buffer; MovedValues remembers where
// each such value stood in the file.
#pragma once

#include <cstddef>
#include <map>
#include <optional>

#include <pugixml.hpp>

#include "svg/SvgEntities.h"

namespace vyn::host::svg {

class MovedValues {
  public:
    void add(const char *value, std::size_t size, std::size_t fileOffset);
    // Where the value that `p` points into started in the file (its text
    // as written, the references unexpanded); none when `p` is in no value
    // that was moved.
    std::optional<std::size_t> fileOffset(const char *p) const;

  private:
    struct Moved {
        std::size_t size = 0;
        std::size_t fileOffset = 0;
    };
    std::map<const char *, Moved> moved_;
};

// Where `p`, which points into the parser's buffer `buffer` of `size` bytes
// or into a moved value, stands in the file.
std::optional<std::size_t> offsetInFile(const char *p, const char *buffer, std::size_t size,
                                        const MovedValues *moved);

// Expands every reference in the attribute values and text of `document`,
// parsed in place from `buffer` of `size` bytes; the problem when the file
// is refused.
std::optional<EntityProblem> expandEntityReferences(pugi::xml_node document, const char *buffer,
                                                    std::size_t size, const EntityDeclarations &declarations,
                                                    const EntityExpander::Warn &warn, MovedValues &moved);

} // namespace vyn::host::svg
