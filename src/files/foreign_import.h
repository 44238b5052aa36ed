#pragma once
// The importers of vehicle files written by other programs, called by the suspension reader for a
// file that carries none of its own signatures:
//   - the 2-D front-suspension sibling's files, first line "DOD-PV*1.10" (kind 1);
//   - the oval-track sibling's vehicle files, first line "OVD-DOD*2.00" (kind 2);
//   - ".200" files of another vendor's double-wishbone program (no signature; the name ends in
//     ".200"; the first line is a free title).
// An import lays the file's points into the current end's rows of the point table (both ends are
// cleared first), writes the vehicle specs of the front block of section 2 from the file or from
// fixed estimates, and estimates what the format does not hold (every depth, the tie rods). Each
// format describes a double A-arm end: the current end's suspension type and sub-type become
// double A-arm ("0"), whatever the end was before. No units are converted. In preview (open
// mode 2) the sibling files fill only the preview scratch cells and `TestComments`, a ".200" file
// only `TestComments`.
//
// Reads never run past the content: a value the file does not reach is empty (the scratch cells
// are cleared before a sibling file is read, and a line missing from a ".200" file leaves its
// cells and specs empty), so nothing of an earlier file or preview leaks into an import.

#include <cstdint>
#include <string>

#include "files/file_links.h"

namespace kv {

class Host;
struct Model;

// `OpenFileKind` results of the importers.
inline constexpr std::int16_t kForeignNotRecognised = -2;
// A recognised file that ends before the last value the import reads: nothing was taken from it.
inline constexpr std::int16_t kForeignCutShort = -3;
// A ".200" file whose values are not those of the format (a word where a number belongs, a blank
// line): nothing was taken from it.
inline constexpr std::int16_t kForeignUnfit = -4;
inline constexpr std::int16_t kForeignSibling = 1;
inline constexpr std::int16_t kForeignDot200 = 4;

inline constexpr const char* kTwoDSignature = "DOD-PV*1.10";
inline constexpr const char* kOvalTrackSignature = "OVD-DOD*2.00";

// The notice shown after a sibling file was imported (not in preview); `kind` 1 or 2.
std::string SiblingImportNotice(std::int16_t kind);

// Recognises the file by the first line of the request (the signatures are compared exactly, case
// included) and then by the last four characters of its path (".200"), and imports it. Returns the
// `OpenFileKind`: 1 for a sibling file, 4 for a ".200" file, -2 when the file is none of them and
// -3 when it ends before the last value the import reads, -4 when a value of a ".200" file is not
// what the format holds there (nothing is changed then; the request's `refusal` gets the line and
// its value). After a sibling import outside preview the notice is shown.
std::int16_t ImportForeignFile(Model& m, Host& host, const ForeignFileRequest& request);

// Imports a ".200" file whose content is `bytes` (its first line is the title). Returns 4; -3
// with nothing changed when the file has fewer lines than the import reads; -4 with nothing
// changed, in preview too, when Dot200ValuesProblem finds a value that is not the format's
// (`refusal`, when given, gets its words).
std::int16_t ImportDot200File(Model& m, const std::string& bytes, std::int16_t openMode,
                              std::string* refusal = nullptr);

// Why a ".200" file's values are not what the format holds: the first of its lines 2 to 25 that
// is not, in words that name the line and quote the value ("Line 4 holds \"item\" where the file holds a
// number."); empty when there is none. Every value the import takes as a coordinate, a wheel
// value or a vehicle spec is a number or left out (empty); a line is blank only where it is the
// steering line (line 22, of which only the first character counts). The wheel line's unused first
// value and what follows the vehicle line's third value are not read.
std::string Dot200ValuesProblem(const std::string& bytes);

}  // namespace kv
