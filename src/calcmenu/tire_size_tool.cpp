// The tire-size calculator: a tire's circumference and, for the size ratings that allow it, its
// tread width, from its size rating or a known radius or diameter; stored into the tire cells of
// the current end's point table for the left wheel, the right wheel or both.

#include "calcmenu/calc_menu.h"
#include "calcmenu/spec_calculators.h"
#include "calcmenu/tool_figures.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Twice the sidewall height of a metric size is aspect ratio × section width ÷ 50.
constexpr double kSidewallDivisor = 50;
// The radius of a letter-code size from its code P, aspect ratio A and rim (inches).
constexpr double kLetterBase = 0.66;
constexpr double kLetterCode = 0.278;
constexpr double kLetterAspect = 0.1513;
constexpr double kLetterRim = 0.333;
constexpr double kLetterCode2 = 0.006;
constexpr double kLetterAspect2 = 0.000874;
// The tread is this share of the section width, never more than all of it.
constexpr double kTreadBase = 1.26;
constexpr double kTreadPerAspect = 0.00782;
constexpr double kPi = 3.14159;

// Point-table rows of the tire cells, and the side columns.
constexpr int kCircumferenceRow = 34;
constexpr int kTreadWidthRow = 35;
constexpr int kRightColumn = 0;
constexpr int kLeftColumn = 3;
// The side list (list row 1): left, right, both.
constexpr int kSideList = 1;
constexpr int kSideLeft = 0;
constexpr int kSideRight = 1;
constexpr int kSideBoth = 2;

bool IsListRow(int row) { return row == 2 || row == 4; }

// Enables input row `row` (its box or list, and its caption).
void EnableRow(FrmCalcData& f, int row, bool on) {
    if (IsListRow(row)) {
        f.Combo1[row].Enabled = on;
    } else {
        f.CalcData[row].Enabled = on;
    }
    f.CalcSpec[row].Enabled = on;
}

void ShowResult(CalcMenu& menu, int i, const std::optional<double>& value) {
    FrmCalcData& f = menu.Window();
    f.CalcOutData[i].Caption =
        value ? ToolFigureText(*value, kUnitLength, "###.0", menu.TheModel().prefs) : std::string();
    f.CalcOutData[i].Enabled = value.has_value();
    f.CalcOutName[i].Enabled = value.has_value();
}

// Writes `text` into `row` of the chosen side or sides; false (nothing written) for a side the
// tool does not know.
bool WriteSide(CalcMenu& menu, int row, const std::string& text) {
    Model& m = menu.TheModel();
    const int end = m.session.CurrentEnd;
    switch (menu.Window().Combo1[kSideList].ListIndex()) {
        case kSideRight: m.specs.PointSpecText(end, row, kRightColumn) = text; return true;
        case kSideLeft: m.specs.PointSpecText(end, row, kLeftColumn) = text; return true;
        case kSideBoth:
            m.specs.PointSpecText(end, row, kRightColumn) = text;
            m.specs.PointSpecText(end, row, kLeftColumn) = text;
            return true;
        default: return false;
    }
}

// Asks whether the other result is to be stored too (Yes the default). The result is in the length
// unit in use, and the question names it.
bool AlsoUse(CalcMenu& menu, const std::string& title, const std::string& name, const std::string& value) {
    const std::string unit = menu.TheModel().prefs.LengthWord();
    return menu.AppHost().MsgBox(
               "Do you want to also use the calculated:\r\r   " + name + " = " + value + " " + unit + " ?",
               MsgButtons::YesNo, MsgIcon::None, title, 1) == MsgAnswer::Yes;
}

}  // namespace

std::optional<TireSize> TireSizeFromRating(const TireRating& t, double lengthFactor) {
    TireSize size;
    double radius = 0;
    switch (t.type) {
        case kTireRatingMetric:
        case kTireRatingLetter: {
            const double A = t.aspectRatio;
            const double rim = t.rim / lengthFactor;
            double section = 0;
            if (t.type == kTireRatingMetric) {
                const double w = t.sectionWidthMm / kMillimetresPerInch;
                if (A == 0 || t.rim == 0 || w == 0) return std::nullopt;
                radius = (A * w / kSidewallDivisor + rim) / 2;
                section = w;
            } else {
                const double P = t.letterCode;
                if (A == 0 || t.rim == 0 || P == 0) return std::nullopt;
                radius = kLetterBase + kLetterCode * P + kLetterAspect * A + kLetterRim * rim - kLetterCode2 * P * P -
                         kLetterAspect2 * A * A;
                // The sidewall height over the aspect ratio.
                section = ((2 * radius - rim) / 2) / (0.01 * A);
            }
            double share = kTreadBase - kTreadPerAspect * A;
            if (share > 1) share = 1;
            radius *= lengthFactor;
            size.treadWidth = section * share * lengthFactor;
            break;
        }
        case kTireRatingRadius:
            if (t.radius == 0) return std::nullopt;
            radius = t.radius;
            break;
        case kTireRatingDiameter:
            if (t.diameter == 0) return std::nullopt;
            radius = t.diameter / 2;
            break;
        default: return std::nullopt;
    }
    size.circumference = 2 * kPi * radius;
    return size;
}

void TireSizeSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    f.Combo1[1].Width += 600;
    f.Combo1[1].Left -= 600;
    f.CalcSpec[1].Width -= 600;
    f.Combo1[2].Width += 300;
    f.Combo1[2].Left -= 300;
    f.CalcSpec[2].Width -= 300;
}

void TireSizeRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // Until a side is chosen nothing else can be entered, and the results stay as they are.
    if (f.Combo1[1].ListIndex() == -1) {
        for (int row = 2; row <= 9; ++row) EnableRow(f, row, false);
        return;
    }
    EnableRow(f, 2, true);
    const int type = f.Combo1[2].ListIndex();
    // The rows each rating type uses, 3 to 8.
    static constexpr bool kUses[4][6] = {{true, false, true, true, false, false},
                                         {false, true, true, true, false, false},
                                         {false, false, false, false, true, false},
                                         {false, false, false, false, false, true}};
    if (type >= -1 && type <= kTireRatingDiameter) {
        for (int row = 3; row <= 8; ++row) EnableRow(f, row, type >= 0 && kUses[type][row - 3]);
    }
    // Only the rows the rating type uses are read: a refused entry in one of them leaves no size.
    EntryReads typed(menu);
    const auto number = [&](int row) {
        return type >= 0 && type <= kTireRatingDiameter && kUses[type][row - 3] ? typed(row) : 0;
    };
    TireRating rating;
    rating.type = type;
    rating.sectionWidthMm = number(3);
    rating.letterCode = f.Combo1[4].ListIndex() + 1;
    rating.aspectRatio = number(5);
    rating.rim = number(6);
    rating.radius = number(7);
    rating.diameter = number(8);
    std::optional<TireSize> size = TireSizeFromRating(rating, menu.TheModel().prefs.LengthFactor);
    if (typed.Refused()) size.reset();
    ShowResult(menu, 0, size ? std::optional<double>(size->circumference) : std::nullopt);
    ShowResult(menu, 1, size ? size->treadWidth : std::nullopt);
}

bool TireSizeAction(CalcMenu& menu) {
    if (!menu.ChoiceMade(kSideList)) return false;
    FrmCalcData& f = menu.Window();
    const std::string circumference = f.CalcOutData[0].Caption();
    const std::string tread = f.CalcOutData[1].Caption();
    if (menu.TheModel().session.CalcMenuMode == kCalcTireSize) {
        if (!WriteSide(menu, kCircumferenceRow, circumference)) return false;
        if (tread.empty()) return true;
        if (AlsoUse(menu, "Use Tire Width Also?", "Tire Width", tread)) WriteSide(menu, kTreadWidthRow, tread);
        return true;
    }
    if (tread.empty()) {
        menu.AppHost().MsgBox("You have not selected a Rating Type which can estimate Tread Width.");
        return false;
    }
    if (!WriteSide(menu, kTreadWidthRow, tread)) return false;
    if (AlsoUse(menu, "Use Tire Circemference Also?", "Tire Circumference", circumference)) {
        WriteSide(menu, kCircumferenceRow, circumference);
    }
    return true;
}

}  // namespace kv
