/*
 * Reads an installation list file, one item a line, into a bounded array, and fills the
 * vehicle-specs window's front list and its rear twin from those texts; other menus only load the
 * texts. A read fault is caught by SkipOnFault, which shows the reinstall message instead of
 * letting the fault escape.
 */
#include "files/list_data.h"

#include "model/spec_tables.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {}  // namespace

std::string ComboFileName(std::int16_t menu, std::int16_t spec) {
    return "COMBO\\CMB" + std::to_string(menu) + "-" + std::to_string(spec);
}

std::string ComboReadErrorText(std::int16_t menu, std::int16_t spec) {
    return "Combo Data for Menu #" + Str(menu) + ", Spec #" + Str(spec) +
           " is not readable.  You may need to reinstall this program.";
}

bool LoadComboData(BoundedArray<std::string, 0, 20>& items, std::int16_t menu, std::int16_t spec, std::int16_t& count,
                   Host& host, const std::filesystem::path& installFolder) {
    return SkipOnFault(
        [&] {
            const ResolvedPath file = ResolveRelative(installFolder, ComboFileName(menu, spec));
            // A path that cannot be resolved raises a RunFault, so it reaches the message handler
            // below and leaves count unchanged.
            if (!file) throw RunFault(FaultCode::BadFileNameOrNumber);
            TextFileReader in = TextFileReader::OpenInstallationText(file.path);
            int i = 0;
            // The break leaves i at the marker line or the line where the file ended, so count is
            // one less: lines "A", "B", "-9999" stop at i = 2 and give count 1.
            for (; i <= kLastListItem; ++i) {
                items[i] = in.LineInput();
                if (items[i] == "-9999" || in.AtEnd()) break;
            }
            count = static_cast<std::int16_t>(i - 1);
        },
        [&](const RunFault&) { host.MsgBox(ComboReadErrorText(menu, spec)); });
}

void FillSpecCombo(Model& m, Host& host, const std::filesystem::path& installFolder,
                   ControlArray<ComboBox>& cmbSpecData, std::int16_t menu, std::int16_t spec) {
    // Starting below the first item keeps a list whose file cannot be read empty instead of
    // offering whatever an earlier list left in entry 0.
    std::int16_t count = -1;
    LoadComboData(m.session.SpecListTexts, menu, spec, count, host, installFolder);
    if (menu != kVehicleSpecsMenu) return;

    // The ends-to-analyze spec has no rear twin, so only its own list is cleared and filled.
    const bool hasTwin = spec != kSpecEndsToAnalyze;
    cmbSpecData[spec].Clear();
    if (hasTwin) cmbSpecData[spec + kEndBlockSize].Clear();
    for (int i = 0; i <= count; ++i) {
        const std::string& item = m.session.SpecListTexts[i];
        // The front end offers only the double A-arm and the strut.
        if (!(spec == kSpecSuspType && i >= 2)) cmbSpecData[spec].AddItem(item);
        // The rear list gets every item, including those the front suspension-type list skips.
        if (hasTwin) cmbSpecData[spec + kEndBlockSize].AddItem(item);
    }
}

}  // namespace kv
