/*
 * Builds display texts for other windows: the main window's caption, the three labels of the
 * new-suspension window, and the feature list read from the installation folder. The summary
 * labels draw numbers straight from the loaded suspension's vehicle specs. The steering, spring
 * and roll-bar texts come from ListTextOf, which reloads a list into the session's shared
 * SpecListTexts on each call.
 */
#include "shell/main_texts.h"

#include "files/list_data.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

std::string MainCaptionText(const Session& session, const Specs& specs) {
    std::string caption = " Kestrova v" + session.VersionText;
    // An empty file name still gets the maker's name and ends the caption with "   [  ]".
    if (specs.CurrentFileName.size() <= kCaptionNameWithMaker) caption += "   Tolvanes";
    caption += "   [ " + specs.CurrentFileName + " ]";
    return caption;
}

namespace {

// The list text of the vehicle spec at front-block offset `item`: the entry of list file menu 2,
// `item`, whose number is that spec's value rounded to a whole number; empty for a negative value, an
// entry the file does not have, or a list that cannot be read.
std::string ListTextOf(Model& m, Host& host, const fs::path& installFolder, int item) {
    Session& s = m.session;
    // Every slot is emptied first, so a slot this load does not fill reads as empty.
    for (int i = 0; i <= kLastListItem; ++i) s.SpecListTexts[i].clear();
    // If the load leaves count at -1, the check below rejects every entry.
    std::int16_t count = -1;
    if (!LoadComboData(s.SpecListTexts, kVehicleSpecsMenu, static_cast<std::int16_t>(item), count, host,
                       installFolder)) {
        return "";
    }
    // A fault while converting the spec text yields an empty string instead of stopping the
    // summary.
    return ValueOrOnFault(
        [&]() -> std::string {
            const std::int16_t entry = CInt(Val(m.specs.Spec(2, item)));
            // For example, a spec of "2.6" becomes entry 3, which is used only when 3 is within
            // both the list's count and kLastListItem.
            if (entry < 0 || entry > kLastListItem || entry > count) return "";
            return s.SpecListTexts[entry];
        },
        std::string());
}

}  // namespace

void SummarizeNewSuspension(Model& m, Host& host, const fs::path& installFolder, ControlArray<Label>& Label2,
                            const ControlArray<CheckBox>& Check1) {
    // Only the value 1 counts as loaded.
    if (m.session.SuspensionLoaded != 1) {
        Label2[0].Caption = "Other Specs are blank.";
        return;
    }
    const auto S = [&m](int k) { return m.specs.Spec(2, k); };
    std::string summary = "Summary of Selected 'Other Specs':\r";
    summary += "   C.G. Ht = " + S(0) + "       Wheelbase = " + S(2) + "\r";
    // Each call reloads SpecListTexts for its own item (3, 4, 5), overwriting the list the
    // previous call read.
    summary += "   Steering = " + ListTextOf(m, host, installFolder, 3) + "\r";
    summary += "   Springs = " + ListTextOf(m, host, installFolder, 4) + "\r";
    summary += "   Roll Bar = " + ListTextOf(m, host, installFolder, 5) + "\r";
    summary += "   Chassis # = " + S(8) + "\r";
    summary += "   Customer = " + S(9) + "\r";
    Label2[0].Caption = summary;
    // Any check value other than 1 gives the blanking text.
    Label2[1].Caption =
        Check1[2].Value() == 1
            ? "All current Suspension Data will be copied to new Suspension (except steering system data)"
            : "All Suspension Data will be blanked out for the new Suspension (except steering system data)";
    Label2[2].Caption = Check1[3].Value() == 1 ? "All current Steering System Data will be copied to new Suspension"
                                               : "All Steering Data will be blanked out for the new Suspension";
}

bool FeatureListText(const fs::path& installFolder, std::string& text) {
    TextFileReader file;
    // A failed open leaves `text` untouched.
    if (!SkipOnFault([&] {
            file = TextFileReader::OpenInstallationText(installFolder, "\\text\\pro-feat.txt", kInstallationTextKind);
        })) {
        return false;
    }
    text.clear();
    std::string line;
    while (file.LineInput(line)) text += "\r\n" + line;
    return true;
}

}  // namespace kv
