// The graph and report tools' section of the refresh: the sizes of the motion sweep, the names of
// the held motions and the explanation of what the sweep will make.

#include <algorithm>
#include <optional>
#include <vector>

#include "analysis/sweep_driver.h"
#include "calcmenu/calc_menu.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/sweep_sizing.h"
#include "platform/conv.h"
#include "platform/typed_number.h"

namespace kv {

namespace {

constexpr const char* kTooManyLines =
    "The Step Size for the 2nd Data Type must be increased to stay within 13 as Max Number of Graph Lines.";
constexpr const char* kTooManyPoints =
    "The Step Size for the 1st Data Type must be increased to stay within 21 as Max Number of Data Points for "
    "each Graph Line.";
constexpr const char* kRollCentreGraph =
    "Roll Center Height and movement Left/Right will be graphed for the Settings selected to the left.";
constexpr const char* kMaximumNote = "(21 Data Points for 13 Graph Lines is the Maximum possible.)";

// The step boxes of the primary and the secondary motion.
constexpr int kPrimaryStepRow = 6;
constexpr int kSecondaryStepRow = 10;

std::string CannotSweep(const char* which) {
    return std::string("The Step Size for the ") + which +
           " Data Type can not make a sweep from its Start to its End.  Enter a Step Size other than 0.";
}

// Motion names by number: 1 Roll, 2 Dive, 3 Steer.
std::string MotionName(int motion) {
    switch (motion) {
        case 1: return "Roll";
        case 2: return "Dive";
        case 3: return "Steer";
        default: return "";
    }
}

// What the explanation says of a motion whose Start, End or Step its box refused (the refusal
// is said below): no values are known until the entry is put right.
std::string NotSweptText(const char* what, int motion) {
    return std::string("No ") + what + " for " + MotionName(motion) + " until its entry below is put right.";
}

// A hold box's text as the sweep will use it: an empty box holds its motion at 0.
std::string HeldAt(const std::string& text) { return IsBlankText(text) ? std::string("0") : text; }

}  // namespace

void CalcMenu::SweepSizesSection(bool forUse) {
    FrmCalcData& f = f_;
    Host& host = host_;
    const std::int16_t mode = m_.session.CalcMenuMode;

    // Rows 3 to 12 take input once the first two lists have a choice.
    const bool chosen = f.Combo1[1].ListIndex >= 0 && f.Combo1[2].ListIndex >= 0;
    for (int i = 3; i <= 12; ++i) {
        f.CalcSpec[i].Enabled = chosen;
        if (i == 3 || i == 7) {
            f.Combo1[i].Enabled = chosen;
        } else {
            f.CalcData[i].Enabled = chosen;
        }
    }

    const int secondaryIndex = f.Combo1[7].ListIndex;
    const bool secondary = secondaryIndex >= 1;
    const int primaryMotion = f.Combo1[3].ListIndex + 1;
    // The held motions: those that are neither primary nor secondary, in the order Roll, Dive,
    // Steer.
    std::vector<int> held;
    for (int motion = 1; motion <= 3; ++motion) {
        if (motion != primaryMotion && !(secondary && motion == secondaryIndex)) held.push_back(motion);
    }
    // Each held motion keeps its own value. A hold box's text is kept for the motion it was shown
    // for; a box that comes to stand for another motion shows that motion's value (0 for one not
    // held before in this opening). The first refresh takes the texts the set-up was stored with,
    // which belong to the motions it was stored with. Beside a secondary motion row 12 is hidden
    // and stands for none.
    const std::size_t holdRows = secondary ? 1 : 2;
    for (int r = 0; r < 2; ++r) {
        const int motion = holdRowMotion_[static_cast<std::size_t>(r)];
        if (motion != 0) heldMotionText_[static_cast<std::size_t>(motion)] = f.CalcData[11 + r].Text();
    }
    for (std::size_t r = 0; r < 2; ++r) {
        const int motion = r < holdRows && r < held.size() ? held[r] : 0;
        if (motion != 0 && holdRowsOwned_ && motion != holdRowMotion_[r]) {
            const std::optional<std::string>& kept = heldMotionText_[static_cast<std::size_t>(motion)];
            f.CalcData[11 + static_cast<int>(r)].Text = kept ? *kept : std::string("0");
        }
        holdRowMotion_[r] = motion;
    }
    holdRowsOwned_ = true;
    // Sizes: the secondary step doubles until at most 13 lines remain, then the primary step until
    // at most 21 points remain. A motion is sized only when its Step box is left or the set-up is
    // used, never while its Start or End is still being typed; the doubled step is written back and
    // read again, so the box always holds the step the sweep will take. Only a chosen secondary
    // motion is sized. When the set-up is used each message is a box, once; otherwise a person may
    // be typing in the next box, and the messages stand in the explanation instead.
    const bool sizePoints = forUse || checkedRow_ == kPrimaryStepRow;
    const bool sizeLines = forUse || checkedRow_ == kSecondaryStepRow;
    std::vector<std::string> notes;
    const auto note = [&](const std::string& text) {
        if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
    };
    // An entry its box refused as it was left (out of its limits, or no number) is said first; the
    // action refuses it in a box.
    // A motion with a refused Start, End or Step is not swept as its boxes read.
    bool primaryRefused = false, secondaryRefused = false;
    if (chosen) {
        for (int row : SweepRowsInUse(secondary)) {
            const TypedNumber typed = CheckTypedNumber(CalcNumberBox(row), f.CalcData[row].Text());
            if (typed.accepted) continue;
            note(typed.refusal);
            if (row >= 4 && row <= kPrimaryStepRow) primaryRefused = true;
            if (row >= 8 && row <= kSecondaryStepRow) secondaryRefused = true;
        }
    }
    bool warnedPoints = false, warnedLines = false;
    SweepMeasure points, lines;
    for (int round = 0;; ++round) {
        points = MeasureSweep(f.CalcData[4].Text(), f.CalcData[5].Text(), f.CalcData[6].Text());
        lines = secondary ? MeasureSweep(f.CalcData[8].Text(), f.CalcData[9].Text(), f.CalcData[10].Text())
                          : SweepMeasure{};
        const bool capped = round >= kSweepDoublingCap;
        if (secondary && (!lines.sweepable || (capped && lines.count > kSweepLineLimit))) {
            if (sizeLines && !forUse) note(CannotSweep("2nd"));
            lines = StartAlone(f.CalcData[8].Text());
        }
        if (!points.sweepable || (capped && points.count > kSweepPointLimit)) {
            if (sizePoints && !forUse) note(CannotSweep("1st"));
            points = StartAlone(f.CalcData[4].Text());
        }
        if (capped) break;
        if (secondary && lines.count > kSweepLineLimit) {
            if (!sizeLines) {
                note(kTooManyLines);
            } else {
                if (forUse && !warnedLines) host.MsgBox(kTooManyLines);
                if (!forUse) note(kTooManyLines);
                warnedLines = true;
                f.CalcData[10].Text = DoubledStepText(lines.step);
                continue;
            }
        }
        if (points.count > kSweepPointLimit) {
            if (!sizePoints) {
                note(kTooManyPoints);
            } else {
                f.CalcData[6].Text = DoubledStepText(points.step);
                if (forUse && !warnedPoints) host.MsgBox(kTooManyPoints);
                if (!forUse) note(kTooManyPoints);
                warnedPoints = true;
                continue;
            }
        }
        break;
    }

    const std::string primaryText = primaryRefused
                                        ? NotSweptText("Data Points", primaryMotion)
                                        : std::to_string(points.count) + " Data Points for " +
                                              MotionName(primaryMotion) + " at:\r   " + SeriesLabel(points.range, 0);

    auto& labels = m_.sweep.HoldLabels;
    for (std::size_t i = 0; i < held.size() && i < 2; ++i) {
        labels[static_cast<int>(i)] = MotionName(held[i]);
        f.CalcSpec[11 + static_cast<int>(i)].Caption = "Hold " + MotionName(held[i]) + " At";
    }
    std::string secondaryText;
    if (!secondary) {
        f.CalcSpec[12].Visible = true;
        f.CalcData[12].Visible = true;
        for (int i = 8; i <= 10; ++i) {
            f.CalcSpec[i].Enabled = false;
            f.CalcData[i].Enabled = false;
        }
    } else {
        f.CalcSpec[12].Visible = false;
        f.CalcData[12].Visible = false;
        for (int i = 8; i <= 10; ++i) {
            f.CalcSpec[i].Enabled = chosen;
            f.CalcData[i].Enabled = chosen;
        }
        secondaryText =
            "\r" + (secondaryRefused ? NotSweptText("Conditions", secondaryIndex)
                                     : std::to_string(lines.count) + " Conditions for " + MotionName(secondaryIndex) +
                                           " at:\r   " + SeriesLabel(lines.range, 0));
    }
    secondaryText += "\r" + f.CalcSpec[11].Caption() + "  " + HeldAt(f.CalcData[11].Text());
    if (!secondary) secondaryText += "\r" + f.CalcSpec[12].Caption() + "  " + HeldAt(f.CalcData[12].Text());

    std::string columnText;
    if (mode == kCalcReport) {
        // The columns the report will show: its first outputs (the first alone when none is
        // chosen), on each side asked for, for each value of the second motion the table holds.
        int perValue = std::clamp(f.List1.SelCount(), 1, kReportMaxOutputs);
        if (f.Combo1[2].ListIndex == 2) perValue *= 2;
        const int values = secondary ? std::min(lines.count, kSweepMaxLines / perValue) : 1;
        const int columns = perValue * values;
        columnText = "\r\r" + std::to_string(columns) + " Columns of Data";
    }

    if (mode == kCalcGraph && f.Combo1[1].ListIndex == 1) {
        f.List1.Enabled = false;
        f.Combo1[2].Enabled = false;
        f.CalcSpec[2].Enabled = false;
        f.Label1.Caption = kRollCentreGraph;
        return;
    }
    f.List1.Enabled = true;
    f.Combo1[2].Enabled = true;
    f.CalcSpec[2].Enabled = true;
    std::string closing = kMaximumNote;
    if (!notes.empty()) {
        closing.clear();
        for (const std::string& text : notes) closing += (closing.empty() ? "" : "\r") + text;
    }
    f.Label1.Caption = primaryText + secondaryText + columnText + "\r\r" + closing;
}

}  // namespace kv
