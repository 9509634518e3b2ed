// SvgEntities.h — the general entities a file declares in its DOCTYPE's
// internal subset, and their expansion in attribute values and text, as a
// browser's XML parser expands them.
//
// - Only the internal subset is read. An external DTD, an external entity
//   (SYSTEM or PUBLIC) and a parameter entity are recorded as declared but
//   never read: no file or address a declaration names is ever opened.
// - Character references in an entity's value are replaced where it is
//   declared; entity references in it where it is used (XML 1.0,
//   appendix D). The first declaration of a name is the one that counts.
// - Bounds: the text entities produce (with one byte a reference, so that
//   empty entities count too) is at most max(1 MiB, 10 × the file), and
//   entities nest at most kMaxEntityDepth deep. Past either, or for a
//   recursive entity, the file is refused at the reference.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyn::host::svg {

inline constexpr std::size_t kMaxEntityDepth = 16;
inline constexpr std::size_t kMinEntityBudget = 1024 * 1024;
inline constexpr std::size_t kEntityBudgetPerFileByte = 10;

struct DeclaredEntity {
    std::string value;     // the replacement text, character references replaced
    bool external = false; // SYSTEM or PUBLIC: never read
    bool unparsed = false; // NDATA: no text at all
};

struct EntityDeclarations {
    std::map<std::string, DeclaredEntity, std::less<>> general;
    // Whether declarations may stand where they are not read (an external
    // subset, a parameter entity reference): an undeclared entity is then
    // not an error, as XML says.
    bool declarationsUnread = false;
};

struct EntityProblem {
    std::size_t offset = 0; // in the file
    std::string reason;
    bool pastBound = false; // the expansion's bounds, not XML's rules
};

// The DOCTYPE's general entity declarations; none when the prolog holds no
// DOCTYPE, or a problem when its internal subset is malformed. Only the
// prolog is looked at, so a file without a DOCTYPE costs nothing.
struct EntityDeclarationsRead {
    EntityDeclarations declarations;
    std::optional<EntityProblem> problem;
};
EntityDeclarationsRead readEntityDeclarations(std::string_view text);

enum class EntityContext { Attribute, Content };

// Expands references in attribute values and text. One expander serves a
// whole file, so that its budget is the file's.
class EntityExpander {
  public:
    // `warn` takes a reference that is left out: its offset and why.
    using Warn = std::function<void(std::size_t offset, std::string_view reason)>;
    EntityExpander(const EntityDeclarations &declarations, std::size_t fileSize, Warn warn);

    // `raw`, which stands at `offset` in the file, with every reference
    // replaced; none, with problem() saying why, when the file is refused.
    // A reference that is left out adds a warning.
    std::optional<std::string> expand(std::string_view raw, std::size_t offset, EntityContext context);

    const EntityProblem &problem() const { return problem_; }

  private:
    // An entity's text as expanded in a context, which later references
    // take whole: a billion laughs then costs its bound in copies, not in
    // a million lookups.
    struct Expansion {
        std::string text;
        std::size_t cost = 0;   // of the budget
        std::size_t height = 0; // levels of entities, its own counted
    };
    static constexpr std::size_t kReusedExpansionBytes = 64 * 1024;
    static constexpr std::size_t kReusedBytes = 4 * 1024 * 1024;

    bool expandInto(std::string_view raw, EntityContext context, std::size_t depth, std::string &out);
    bool reference(std::string_view name, EntityContext context, std::size_t depth, std::string &out);
    bool reuse(const Expansion &expansion, std::size_t depth, std::string &out);
    bool fail(std::string reason, bool pastBound = false);
    bool failDeep();
    bool failBudget();
    void leaveOut(std::string_view name, std::string_view why);

    const EntityDeclarations &declarations_;
    std::size_t budget_; // bytes entities may still produce
    std::size_t bound_;  // what they could at first
    std::size_t at_ = 0; // the offset of the reference being expanded, in the file
    std::vector<std::string_view> open_; // the entities being expanded, outermost first
    std::map<std::pair<std::string_view, EntityContext>, Expansion> expanded_;
    std::size_t reusedBytes_ = 0; // the text expanded_ holds
    std::size_t deepest_ = 0;     // the deepest level the expansion under way reached
    std::size_t warned_ = 0;
    EntityProblem problem_;
    Warn warn_;
};

// Appends the UTF-8 of `code`; false when it is not a character XML allows.
bool appendXmlCharacter(char32_t code, std::string &out);

} // namespace vyn::host::svg
