/*
 * Asks fontconfig for the installed font faces and names each one, returning every name in a
 * stable order. It also maps a CSS font-family list, with a weight and style, to the name of the
 * face fontconfig matches. Listing and matching both turn a fontconfig pattern into a Face through
 * describe(), so the two paths name a face by the same rules.
 */
#include "fonts/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <tuple>

#include "fonts/FontconfigHandles.h"

namespace vyn::host {
namespace {

struct Face {
    std::string family, style, file;
    int index = 0;
    std::string name;
};

// A face may name itself in several languages: the English value when there
// is one, else the first, so the name does not depend on the user's locale.
std::string englishOrFirst(FcPattern *face, const char *object, const char *languages) {
    FcChar8 *value = nullptr;
    FcChar8 *language = nullptr;
    // A value and its language share an index: the i-th family goes with the i-th family language.
    // The loop stops at the first index that has no value.
    for (int i = 0; FcPatternGetString(face, object, i, &value) == FcResultMatch; ++i)
        if (FcPatternGetString(face, languages, i, &language) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char *>(language)) == "en")
            return reinterpret_cast<const char *>(value);
    // With no value tagged "en", the first value is used, or an empty string when the face has
    // none.
    if (FcPatternGetString(face, object, 0, &value) == FcResultMatch)
        return reinterpret_cast<const char *>(value);
    return {};
}

Face describe(FcPattern *face) {
    Face f;
    f.family = englishOrFirst(face, FC_FAMILY, FC_FAMILYLANG);
    f.style = englishOrFirst(face, FC_STYLE, FC_STYLELANG);
    f.name = englishOrFirst(face, FC_FULLNAME, FC_FULLNAMELANG);
    FcChar8 *file = nullptr;
    if (FcPatternGetString(face, FC_FILE, 0, &file) == FcResultMatch)
        f.file = reinterpret_cast<const char *>(file);
    FcPatternGetInteger(face, FC_INDEX, 0, &f.index);
    // Without a full name, one is built: family "Foo" and style "Bold" give "Foo Bold", and when
    // only one of the two is present, that one is used alone.
    if (f.name.empty())
        f.name = f.family.empty() ? f.style : f.style.empty() ? f.family : f.family + " " + f.style;
    return f;
}

} // namespace

std::optional<std::vector<std::string>> systemFontNames() {
    // An empty pattern matches every installed face; the object set limits each listed pattern to
    // the properties that describe() reads.
    PatternPtr all(FcPatternCreate());
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, FC_FULLNAME,
                                          FC_FULLNAMELANG, FC_FILE, FC_INDEX, nullptr));
    if (!all || !objects) return std::nullopt;
    FontSetPtr set(FcFontList(nullptr, all.get(), objects.get()));
    if (!set) return std::nullopt;

    std::vector<Face> faces;
    faces.reserve(static_cast<std::size_t>(set->nfont));
    for (int i = 0; i < set->nfont; ++i)
        faces.push_back(describe(set->fonts[i]));
    // Sorting on family, style, file and index makes the order independent of fontconfig's
    // listing. The name is not a key, so faces with equal names stay separate entries.
    std::sort(faces.begin(), faces.end(), [](const Face &a, const Face &b) {
        return std::tie(a.family, a.style, a.file, a.index) < std::tie(b.family, b.style, b.file, b.index);
    });
    std::vector<std::string> names;
    names.reserve(faces.size());
    for (auto &face : faces)
        names.push_back(std::move(face.name));
    return names;
}

namespace {

// The names of a CSS family list, unquoted and trimmed.
std::vector<std::string> familyNames(std::string_view list) {
    // Splits on commas outside quotes, drops the quote marks and trims whitespace. ` "Times New
    // Roman", 'A, B' , ,serif` gives "Times New Roman", "A, B" and "serif"; the blank entry is
    // dropped.
    std::vector<std::string> names;
    std::string name;
    char quote = 0;
    auto flush = [&] {
        const std::size_t first = name.find_first_not_of(" \t\r\n");
        const std::size_t last = name.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        name.clear();
    };
    for (char c : list) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                name += c;
        } else if (c == '"' || c == '\'') {
            // A quote lasts until the same mark appears again; an unclosed quote runs to the end
            // of the list.
            quote = c;
        } else if (c == ',') {
            flush();
        } else {
            name += c;
        }
    }
    flush();
    return names;
}

bool isGenericFamily(const std::string &name) {
    // Exact, case-sensitive comparison against the CSS generic family keywords.
    for (const char *generic : {"serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui"})
        if (name == generic) return true;
    return false;
}

} // namespace

std::string systemFaceNameFor(std::string_view families, int weight, std::string_view style) {
    PatternPtr wanted(FcPatternCreate());
    if (!wanted) return {};
    bool generic = false;
    // Families are added in list order, which fontconfig takes as the order of preference.
    for (const std::string &family : familyNames(families)) {
        generic = generic || isGenericFamily(family);
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
    }
    if (!generic) FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>("serif"));
    // Converts the CSS weight (for example 400 or 700) to fontconfig's own weight scale.
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    // Any style other than "italic" or "oblique", "normal" included, asks for roman.
    FcPatternAddInteger(wanted.get(), FC_SLANT,
                        style == "italic"    ? FC_SLANT_ITALIC
                        : style == "oblique" ? FC_SLANT_OBLIQUE
                                             : FC_SLANT_ROMAN);
    // Configuration and default substitution complete the pattern before matching, as FcFontMatch
    // expects; this is where aliases such as serif are expanded.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match || result != FcResultMatch) return {};
    return describe(match.get()).name;
}

std::optional<std::string> systemSansSerifName() {
    // "sans-serif" is parsed as a pattern that names that family, and is then matched in the same
    // way.
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif")));
    if (!wanted) return std::nullopt;
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    std::string name = describe(match.get()).name;
    // A matched face with no name at all counts as no match.
    if (name.empty()) return std::nullopt;
    return name;
}

} // namespace vyn::host
