/*
 * Fills the shared start-up texts and reads the settings and preferences files from the data
 * folder, then derives the working values from the preferences. ReadStartUpSettings sets the texts
 * and a first ProgramFolder, and completes a half-stored change before reading anything. It then
 * reads the settings file, then the preferences file, and calls DeriveStartUpValues, which
 * replaces ProgramFolder with the library root from DataRootFor. Last,
 * ConvertKeptLengthsToUnitsInUse brings the settings file's lengths into the units now chosen, so
 * it must run after both reads.
 */
#include "shell/start_up_settings.h"

#include <algorithm>

#include "files/settings_file.h"
#include "files/unit_conversion.h"
#include "platform/conv.h"
#include "platform/folders.h"

namespace kv {

namespace fs = std::filesystem;

void SetStartUpTexts(Session& session) {
    static constexpr const char* kLead = "Press <Enter> now or Click on this button to";
    static constexpr const char* kEndings[] = {
        " return to the Main Menu.",
        " obtain help on this menu.",
        " bring up a series of screens showing example specs for certain components (highly recommended "
        "for beginner users).",
        " let you save the current specs as a 'Component Example' for use in other engine combinations in "
        "the future (not available for beginner users).",
        " print the current settings in this menu.",
    };
    // The loop covers indices 0 to 4, which matches the five endings; each help text is the shared
    // lead followed by one ending.
    for (int i = 0; i <= 4; ++i) session.EnterButtonHelpTexts[i] = std::string(kLead) + kEndings[i];

    session.BeginnerLevelText =
        "The program is set to 'Beginner User', which is very helpful if you are new to this program or "
        "computers.  Some features will be hidden to make the program less confusing, and more information "
        "messages will be given to familiarize you with the program."
        "\r\r"
        "You can select Experienced User (turn off Beginner Level) at any time by clicking on Preferences "
        "shown at the top of the Main Screen.  However, until you are VERY comfortable with the program, we "
        "recommend you DO NOT do this.";
}

StartUpSettingsRead ReadStartUpSettings(Model& m, const fs::path& dataFolder, const ReadFaultSink& onFault,
                                        const StartUpSettingsHooks& hooks) {
    SetStartUpTexts(m.session);
    m.prefs.ProgramFolder = dataFolder.string();
    StartUpSettingsRead read;
    read.pending = CompletePendingStore(dataFolder);
    // On the first start of an installation neither file is there yet: nothing to report, both are
    // written with the program's own values (the readers' rule for a missing file), and only a file
    // that could not be written is worth a word.
    ReadFaultSink sink = onFault;
    // The wrapped sink drops only an UnusableSettingsFile fault whose file was rewritten. Every
    // other fault, and any rewrite that failed, still reaches onFault.
    if (IsFirstStart(dataFolder)) {
        sink = [&onFault](const RunFault& fault) {
            const auto* unusable = dynamic_cast<const UnusableSettingsFile*>(&fault);
            if (onFault && (unusable == nullptr || !unusable->rewritten())) onFault(fault);
        };
    }
    bool settingsFault = false;
    // The flag is set by every fault from the settings reader, including those the first-start
    // sink drops. So settingsTaken is false on a first start.
    ReadSettingsFile(m, dataFolder, [&](const RunFault& fault) {
        settingsFault = true;
        if (sink) sink(fault);
    });
    read.settingsTaken = !settingsFault;
    // The preferences reader gets the sink but not the flag: its faults never change
    // settingsTaken.
    ReadPreferencesFile(m.prefs, dataFolder, sink);
    // This overwrites the ProgramFolder set above with DataRootFor's choice.
    DeriveStartUpValues(m, dataFolder, hooks);
    // The settings file's lengths were written in its own units, which a preferences file set
    // aside or written since may not share.
    ConvertKeptLengthsToUnitsInUse(m);
    return read;
}

std::string DataRootFor(const UserPreferences& prefs, const fs::path& dataFolder) {
    if (prefs.Preferences[kPrefAlternateFolder] == 1) {
        const std::string& alternate = prefs.AlternateDataFolder;
        // The alternate folder is used only when it is not blank, holds no NUL and exists as a
        // folder. It is returned untrimmed, exactly as stored.
        if (!Trim(alternate).empty() && alternate.find('\0') == std::string::npos && FolderExists(alternate)) {
            return alternate;
        }
    }
    return dataFolder.string();
}

void SetUnitsFromPreferences(UserPreferences& prefs) {
    const bool metric = prefs.IsMetric();
    prefs.LengthUnitText = metric ? ", cm" : ", in";
    prefs.WeightUnitText = metric ? "Kg" : "lb";
    prefs.LengthFactor = metric ? kMetricLengthFactor : 1.0;
    prefs.WeightFactor = metric ? kMetricWeightFactor : 1.0;
    prefs.RollRateFactor = metric ? kMetricRollRateFactor : 1.0;
}

// A negative row count from RowsForPreference is clamped to 0; there is no upper clamp here.
std::int16_t HistoryRowsFor(std::int16_t index) { return std::max<std::int16_t>(0, History::RowsForPreference(index)); }

std::int16_t HistoryLogSizeFor(std::int16_t index) { return History::LogSizeForPreference(index); }

void DeriveStartUpValues(Model& m, const fs::path& dataFolder, const StartUpSettingsHooks& hooks) {
    UserPreferences& p = m.prefs;
    p.ProgramFolder = DataRootFor(p, dataFolder);
    // Only a preference of exactly 1 gives 0; any other value, 0 included, gives 1.
    p.ViewFromFront = p.Preferences[kPrefMainScreenView] == 1 ? 0 : 1;
    // AxisConvention is 1 only for a preference of exactly 1; every other value maps to 0.
    p.AxisConvention = p.Preferences[kPrefAxisConvention] == 1 ? 1 : 0;
    p.SuspensionFolderName = Trim(p.SuspensionFolderName);
    if (p.SuspensionFolderName.empty()) p.SuspensionFolderName = "Customer";
    SetUnitsFromPreferences(p);
    if (hooks.SetPointAxisLabels) hooks.SetPointAxisLabels();
    if (hooks.LoadRowTitles) hooks.LoadRowTitles();
    m.history.HistoryRows = HistoryRowsFor(p.Preferences[kPrefToeTireSize]);
    m.history.HistoryLogSize = HistoryLogSizeFor(p.Preferences[kPrefHistorySize]);
    m.history.CfmCorrectionPressure = m.history.HistoryLogSize;
}

}  // namespace kv
