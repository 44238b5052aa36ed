#pragma once
// The list files of the installation ("COMBO\CMB<menu>-<spec>", one item a line, "-9999" ends a
// list) and the vehicle-specs window's spec lists filled from them.

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/model.h"
#include "platform/control_array.h"
#include "platform/host.h"
#include "platform/list_controls.h"

namespace kv {

// The most items a list file gives (entries 0 to 20).
inline constexpr int kLastListItem = 20;
// The menu number of the vehicle-specs window.
inline constexpr std::int16_t kVehicleSpecsMenu = 2;

// "COMBO\CMB" + menu + "-" + spec, both numbers written without blanks.
std::string ComboFileName(std::int16_t menu, std::int16_t spec);

// The message for a list file that cannot be read ("Combo Data for Menu # 2, Spec # 16 is not
// readable.  You may need to reinstall this program.").
std::string ComboReadErrorText(std::int16_t menu, std::int16_t spec);

// Reads the list file of `menu` and `spec` under `installFolder` into entries 0 to 20 of `items`,
// one line each, stopping at a line "-9999" or at the end of the file; `count` becomes the index of
// the last item (-1 when the first line is "-9999"; the line at which the file ends, or the 22nd
// line, is not counted). A file that cannot be read shows ComboReadErrorText and leaves `count`
// as it was (and the items read so far). Returns whether the file was read.
bool LoadComboData(BoundedArray<std::string, 0, 20>& items, std::int16_t menu, std::int16_t spec, std::int16_t& count,
                   Host& host, const std::filesystem::path& installFolder);

// Fills the vehicle-specs window's list `cmbSpecData(spec)` and its rear twin `cmbSpecData(spec +
// 30)` (spec 27, "Suspension to Analyze", has none) from the list file of menu 2 through
// `SpecListTexts`. The front suspension-type list (spec 16) offers only the first two types.
// A list whose file cannot be read is left empty. Other menus fill nothing.
void FillSpecCombo(Model& m, Host& host, const std::filesystem::path& installFolder,
                   ControlArray<ComboBox>& cmbSpecData, std::int16_t menu, std::int16_t spec);

}  // namespace kv
