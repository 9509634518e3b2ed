/*
 * Turns a job's input into an InputDocument that holds the parsed document and, for SVG only, the
 * reader's source. Standard input is read whole and its format guessed from the bytes; a named
 * file is read by the job's inputFormat. Both paths end in fromJson or fromSvg, which print a
 * failure to err and return nullopt.
 */
#include "InputDocument.h"

#include <algorithm>
#include <ostream>

#include "StandardStreams.h"
#include "chart/ChartConventions.h"
#include "document/JsonDocumentReader.h"
#include "fonts/SystemFonts.h"
#include "svg/SvgDocumentReader.h"
#include "svg/SvgLimits.h"

namespace vyn::app {
namespace {

// The read is taken by reference so its document can be moved out; text is passed so the error
// message can quote the input.
std::optional<InputDocument> fromJson(host::JsonDocumentRead &read, const std::string &name, std::string_view text,
                                      std::ostream &err) {
    if (!read.document) {
        err << read.error.message(name, text) << "\n";
        return std::nullopt;
    }
    return InputDocument{std::move(*read.document), std::nullopt};
}

// Reader warnings are printed even when the read fails.
std::optional<InputDocument> fromSvg(host::svg::SvgDocumentRead read, const DocumentJob &job, std::ostream &err,
                                     std::ostream &warnings) {
    for (const std::string &warning : read.warnings)
        warnings << warning << "\n";
    if (!read.document) {
        err << read.errorMessage() << "\n";
        return std::nullopt;
    }
    // An empty match only warns; the document is still charted.
    if (!job.select.empty() && read.selected == 0)
        warnings << "vyncolors: warning: --select \"" << job.select << "\" selects no art of " << read.name << "\n";
    return InputDocument{std::move(*read.document), std::move(read.source)};
}

host::svg::SvgReadOptions svgOptions(const DocumentJob &job) {
    // The text's fonts as this machine's renderers find them, so that its
    // pictures draw the faces a browser here would.
    return {.select = job.select, .chart = svgChartMarks(), .fontName = host::systemFaceNameFor};
}

} // namespace

// Skips a UTF-8 byte-order mark, then whitespace. "\xEF\xBB\xBF \n{" gives Json, while "<svg" or
// empty input gives Svg, so the SVG reader reports the empty case.
FileFormat formatOfBytes(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const auto first = std::find_if_not(bytes.begin(), bytes.end(),
                                        [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    return first != bytes.end() && *first == '{' ? FileFormat::Json : FileFormat::Svg;
}

std::optional<InputDocument> readInput(const DocumentJob &job, std::ostream &err, std::ostream &warnings) {
    const std::string name = job.input.string();
    if (job.fromStandardInput) {
        // Reads up to the larger of the two bounds, because the format is not known yet; JSON's
        // own bound is checked below.
        StandardInputRead read =
            readStandardInput(std::max(host::kMaxDocumentBytes, host::svg::kMaxSvgBytes));
        if (!read.bytes) {
            err << "vyncolors: " << read.refusal << "\n";
            return std::nullopt;
        }
        const FileFormat format = formatOfBytes(*read.bytes);
        if (auto why = formatConflict(job, format)) {
            err << "vyncolors: " << name << ": " << *why << "\n";
            return std::nullopt;
        }
        if (format == FileFormat::Json) {
            if (read.bytes->size() > host::kMaxDocumentBytes) {
                // Shifting right by 20 divides by 2^20, so the bound prints in whole MiB.
                err << "vyncolors: " << name << ": a JSON document may hold " << (host::kMaxDocumentBytes >> 20)
                    << " MiB at most\n";
                return std::nullopt;
            }
            host::JsonDocumentRead parsed = host::readJsonDocument(*read.bytes);
            return fromJson(parsed, name, *read.bytes, err);
        }
        return fromSvg(host::svg::readSvgDocument(*read.bytes, name, svgOptions(job)), job, err, warnings);
    }
    if (job.inputFormat == FileFormat::Json) {
        host::JsonDocumentFileRead read = host::readJsonDocumentFile(job.input);
        return fromJson(read, name, read.text, err);
    }
    return fromSvg(host::svg::readSvgDocumentFile(job.input, svgOptions(job)), job, err, warnings);
}

} // namespace vyn::app
