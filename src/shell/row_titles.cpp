#include "shell/row_titles.h"

#include <functional>

#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "shell/start_up_settings.h"

namespace kv {

namespace {

// The row that holds the toe angle is found by this title (in capitals).
constexpr const char* kToeTitle = "TOE IN, DEG";

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The first `from` in `text` becomes `to` (letter case as written); true when there was one.
bool ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

// A spec of the current end's block of section 2, as a number.
double EndSpec(const Model& m, int offset) {
    return Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + kEndBlockSize * m.session.CurrentEnd + offset]);
}

// The row whose kind is always 3: the spring rates (point row 30).
constexpr int kRateRow = 31;

// The unit kind a title gives its row: 2 for a "LENGTH/" row, 1 for a length row (a title ending
// ", in"), else 0.
std::int16_t TitleKind(const std::string& title) {
    if (Upper(title).find("LENGTH/") != std::string::npos) return 2;
    return EndsWith(title, ", in") ? 1 : 0;
}

// Reads the title file of `suffix` under `installFolder`: `onTitle(k, title)` for each row's title
// (trimmed), `onFlag(k, flag)` for the output flag after it. Throws RunFault when the file cannot
// be opened or read, or has more rows than the tables hold; DamagedInstallation when the
// installation's rule refuses it.
void ReadTitles(const std::filesystem::path& installFolder, const std::string& suffix,
                const std::function<void(int, std::string&)>& onTitle,
                const std::function<void(int, std::int16_t)>& onFlag) {
    TextFileReader in =
        TextFileReader::OpenInstallationText(installFolder, RowTitlesFileName(suffix), "row-title file");
    for (int k = 0; !in.AtEnd(); ++k) {
        if (k > kLastTitleRow) throw RunFault(FaultCode::SubscriptOutOfRange);
        std::string title = Trim(in.LineInput());
        onTitle(k, title);
        if (in.AtEnd()) break;
        onFlag(k, in.ReadIntegerItem());
    }
}

// Reads the title file into the tables; returns the toe row (0 when no title names it). Throws
// as ReadTitles.
int ReadTitleFile(Model& m, const std::filesystem::path& installFolder) {
    Session& s = m.session;
    int toeRow = 0;
    const auto title = [&](int k, std::string& text) {
        s.RowTitleKind[k] = TitleKind(text);
        if (s.RowTitleKind[k] == 1) text = text.substr(0, text.size() - 4) + m.prefs.LengthUnitText;
        if (Upper(text) == kToeTitle) toeRow = k;
        if (m.prefs.Preferences[kPrefToeSign] > 0) ReplaceFirst(text, "Toe In", "Toe Out");
        s.RowTitles[k] = text;
    };
    const auto flag = [&](int k, std::int16_t value) {
        s.RowIsOutput[k] = value;
        if (value == 0) s.LastInputRow = static_cast<std::int16_t>(k);
    };
    ReadTitles(installFolder, s.RowFileSuffix, title, flag);
    return toeRow;
}

}  // namespace

std::string SpringMountPlace(const Model& m) {
    const std::int16_t type = m.session.SuspensionType;
    if (type == kTypeTrailingArm) return "Trailing Arm";
    if (IsSolidAxle(type) && EndSpec(m, kSpecSpringsAttachTo) == 1) return "Axle Housing";
    return "Lower Arm";
}

bool HasAxleUJointsRow(const Model& m) { return EndSpec(m, kSpecAxleJoints) > 0; }

std::string RowFileSuffixFor(std::int16_t suspensionType, std::int16_t subType) {
    if (IsSolidAxle(suspensionType)) return subType > 1 ? "W" : "4";
    if (suspensionType == 8) return "C3";
    if (suspensionType == 9) return "IRS";
    return "";
}

std::string RowTitlesFileName(const std::string& suffix) { return "text\\rowtitles" + suffix + ".txt"; }

std::string RowHelpFileName(const std::string& suffix) { return "text\\rowhelp" + suffix + ".txt"; }

void LoadRowTitles(Model& m, Host& host, const std::filesystem::path& installFolder) {
    Session& s = m.session;
    UserPreferences& p = m.prefs;

    for (int k = 0; k <= 99; ++k) s.RowTitleKind[k] = 0;
    // A shorter or missing file must not leave another type's rows behind.
    s.RowTitles.Clear();
    s.RowIsOutput.Clear();

    SetUnitsFromPreferences(p);
    const std::string rollRateUnit = p.IsMetric() ? ", kg-m/deg" : ", ft-lbs/deg";
    const std::string& unit = p.LengthUnitText;
    const std::int16_t type = s.SuspensionType;
    s.RowFileSuffix = RowFileSuffixFor(type, s.SuspensionSubType);

    int toeRow = 0;
    try {
        SkipOnFault([&] { toeRow = ReadTitleFile(m, installFolder); },
                    [&](const RunFault&) { host.MsgBox(kRowTitlesReadError); });
    } catch (const DamagedInstallation& damaged) {
        host.MsgBox(std::string(kRowTitlesReadError) + "\r\r" + damaged.what(), MsgButtons::OkOnly, MsgIcon::Critical);
    }

    // Fixed adjustments by end, type, specs and preferences.
    const double steering = EndSpec(m, kSpecSteering);
    const double springs = HeldSprings(type, EndSpec(m, kSpecSprings));
    if (steering == 1 && s.CurrentEnd == 0) {
        s.RowTitles[7] = "Tie Rod on Center Link";
    } else if (s.CurrentEnd == 1 && !IsSolidAxle(type)) {
        s.RowTitles[7] = "Tie Rod on Frame";
    }
    if (springs > 0) {
        s.RowTitles[15] = "Spring Mount on Frame";
        const std::string mount = SpringMountPlace(m);
        if (springs == 1) {
            s.RowTitles[16] = "Spring Mount on " + mount + unit;
        } else if (springs == 3) {
            s.RowTitles[16] = "Pull Rod Mount on Upper Arm" + unit;
            s.RowTitles[24] = "Pull Rod Mount on Bell Crank" + unit;
        } else {
            s.RowTitles[16] = "Push Rod Mount on " + mount + unit;
        }
    }
    if (type == kTypeStrut) {
        s.RowTitles[1] = "McPhearson Strut, Top" + unit;
        s.RowTitles[2] = "McPhearson Strut, Bottom" + unit;
    }
    if ((type == kTypeDoubleArm || type == kTypeStrut || type == kTypeIndependentRear) && m.points.SolveRearFlag == 1)
        s.RowTitles[53] = "Anti Squat, %";
    if (HasAxleUJointsRow(m)) s.RowTitles[24] = "U Joints, Axle/Transmission" + unit;
    if (p.Preferences[kPrefMainScreenView] == 1) s.RowTitles[12] = "Steering Sensor Frame/Rack" + unit;
    if (p.Preferences[25] == 1) {
        s.RowTitles[29] = (type == kTypeStrut ? "Strut Length" : "Shock Length") + unit;
        s.RowTitles[30] = "Sensor Length" + unit;
    }
    if (p.Preferences[21] > 0) {
        // Toe entered as a length: the angle row shows the result, the length row takes the entry.
        s.RowIsOutput[toeRow] = 1;
        if (toeRow + 1 <= kLastTitleRow) {
            s.RowIsOutput[toeRow + 1] = 0;
            if (s.LastInputRow < toeRow + 1) s.LastInputRow = static_cast<std::int16_t>(toeRow + 1);
        }
    }
    s.RowTitles[52] += rollRateUnit;
    s.RowTitles[62] += rollRateUnit;
    s.RowTitleKind[kRateRow] = 3;
}

RowKindsRead ReadRowKinds(const std::filesystem::path& installFolder, std::int16_t type, std::int16_t subType) {
    RowKindsRead read;
    const std::string name = RowTitlesFileName(RowFileSuffixFor(type, subType));
    try {
        ReadTitles(
            installFolder, RowFileSuffixFor(type, subType),
            [&](int k, std::string& title) { read.kinds[k] = TitleKind(title); }, [](int, std::int16_t) {});
    } catch (const DamagedInstallation& damaged) {
        return {{}, damaged.what()};
    } catch (const RunFault& fault) {
        // Missing, or more rows than the tables hold: the installation is damaged all the same.
        std::string shown = name;
        for (char& c : shown) {
            if (c == '\\') c = '/';
        }
        return {{}, DamagedInstallation(installFolder / shown, fault.what()).what()};
    }
    read.kinds[kRateRow] = 3;
    return read;
}

std::vector<std::string> ReadRowTitleTexts(const std::filesystem::path& installFolder, std::int16_t type,
                                           std::int16_t subType) {
    std::vector<std::string> titles;
    try {
        ReadTitles(
            installFolder, RowFileSuffixFor(type, subType), [&](int, std::string& title) { titles.push_back(title); },
            [](int, std::int16_t) {});
    } catch (const DamagedInstallation&) {
        return {};
    } catch (const RunFault&) {
        return {};
    }
    return titles;
}

void SetPointAxisLabels(Model& m) {
    Session& s = m.session;
    const bool swapped = m.prefs.AxisConvention == 1;
    const std::string out = swapped ? "Y" : "X";
    const std::string height = swapped ? "Z" : "Y";
    const std::string depth = swapped ? "X" : "Z";
    s.GridHeadings[2] = "Rt Out (" + out + ")";
    s.GridHeadings[3] = "Rt Height (" + height + ")";
    s.GridHeadings[4] = "Rt Depth (" + depth + ")";
    s.GridHeadings[6] = "Lt Out (" + out + ")";
    s.GridHeadings[7] = "Lt Height (" + height + ")";
    s.GridHeadings[8] = "Lt Depth (" + depth + ")";
    for (int c : {2, 3, 4, 6, 7, 8}) s.PointColumnUpperLimit[c] = 100;
    for (int c : {2, 3, 6, 7}) s.PointColumnLowerLimit[c] = 0;
    for (int c : {4, 8}) s.PointColumnLowerLimit[c] = -100;
}

}  // namespace kv
