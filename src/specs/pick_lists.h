#pragma once
// The remembered pick lists of the vehicle-specs window: the chassis numbers ("chassis.dod") and
// the customers ("customer.dod") used before, one a line, the most recently stored first, each
// once without regard to letter case.

#include <cstdint>
#include <filesystem>
#include <string>

#include "files/own_files.h"
#include "model/model.h"
#include "platform/list_controls.h"

namespace kv {

inline constexpr std::int16_t kPickListFill = 0;
inline constexpr std::int16_t kPickListStore = 1;
inline constexpr OwnFile kChassisList = OwnFile::ChassisList;
inline constexpr OwnFile kCustomerList = OwnFile::CustomerList;

// The file of a pick list in the data folder `folder`, as the data folder's own files give it.
std::filesystem::path PickListPath(const std::filesystem::path& folder, OwnFile list);

// `UpdateSpecPickList` for field `field` (8 or 9) of section 2 and its list `list`:
// fill: the list gets the field's value first (also when empty), then every entry of the file that
//   is not blank and is not the value; a missing file is created with a single blank line.
// store: the list's text becomes the field's value, and the file is rewritten with the value first
//   (also when empty) and its other entries after it, blank lines included, in their order (a
//   missing file gets the value alone, nothing when it is blank). The file is replaced in one step;
//   a file that exists but cannot be read is left as it is.
// Returns what the person is to be told: empty, or, when a store could not put the value into the
// list (a file that cannot be read or written), the file, the cause, and that the value is kept
// with the specs all the same. A fill that cannot create a missing file loses nothing, and says
// nothing.
std::string UpdateSpecPickList(Model& m, ComboBox& list, int field, OwnFile name, std::int16_t mode,
                               const std::filesystem::path& folder);

}  // namespace kv
