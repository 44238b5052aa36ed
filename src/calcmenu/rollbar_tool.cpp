// The anti-roll bar calculator: the torsional rate of a solid or hollow steel bar of circular
// section as felt at the end of its lever arm, in pounds per inch (kilograms per centimetre with
// metric units), stored as the bar-rate spec of the front or rear end.

#include <cmath>

#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
#include "calcmenu/spec_calculators.h"
#include "calcmenu/tool_figures.h"
#include "model/spec_tables.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Torsional modulus of steel, pounds per square inch.
constexpr double kShearModulus = 11000000;
// The polar moment of a circular section taken as this times D^4.
constexpr double kPolarFactor = 0.098;
// The least wall of a hollow bar, inches: its inside diameter stays this far below the outside.
constexpr double kLeastWall = 0.02;
// Item 6 of an end's block of vehicle specs: the anti-roll bar rate.
constexpr int kBarRateItem = 6;
constexpr int kEndBlock = 30;
// The rows of the layout: the kind of bar (0 no bar, 1 solid, 2 or later hollow), the calculation
// switch (0 off), then the outside and inside diameters, the length that twists and the lever arm.
// The switch takes the second row, so the four dimensions follow it.
constexpr int kKindList = 1;
constexpr int kSwitchList = 2;
constexpr int kOutside = 3;
constexpr int kInside = 4;
constexpr int kLength = 5;
constexpr int kLever = 6;

void EnableInput(FrmCalcData& f, int k, bool on) {
    f.CalcData[k].Enabled = on;
    f.CalcSpec[k].Enabled = on;
}

void ShowResult(FrmCalcData& f, const std::string& text) {
    f.CalcOutData[0].Caption = text;
    f.CalcOutData[0].Enabled = true;
    f.CalcOutName[0].Enabled = true;
}

}  // namespace

void RollBarToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    const UserPreferences& prefs = menu.TheModel().prefs;
    const int kind = f.Combo1[kKindList].ListIndex();
    const bool calculationOff = f.Combo1[kSwitchList].ListIndex() == 0;
    // The switches: no kind, no bar, or the calculation off, leaves the dimensions off; no bar is
    // the rate 0 whatever the calculation switch says. A rate the inputs do not give is blanked, so
    // that none is stored.
    if (kind <= 0 || calculationOff) {
        for (int k = kOutside; k <= kLever; ++k) EnableInput(f, k, false);
        f.CalcOutData[0].Caption = "";
        if (kind == 0) ShowResult(f, "0");
        return;
    }
    const bool hollow = kind >= 2;
    for (int k = kOutside; k <= kLever; ++k) EnableInput(f, k, k != kInside || hollow);

    // Worked in inches: typed lengths are in the unit of the preference.
    const double lf = prefs.LengthFactor;
    EntryReads typed(menu);
    const auto length = [&typed, lf](int k) { return typed(k) / lf; };
    try {
        const double D = length(kOutside);
        double d = 0;
        if (hollow) {
            d = length(kInside);
            if (d > D - kLeastWall) d = D - kLeastWall;
        }
        const double Lb = length(kLength);
        const double a = length(kLever);
        // Without a length or a lever there is no rate, nor while a dimension the rate is worked
        // from holds a refused entry.
        if (Lb == 0 || a == 0 || typed.Refused()) {
            f.CalcOutData[0].Caption = "";
            return;
        }
        const double D4 = std::pow(D, 4);
        double rate = Checked(kPolarFactor * D4);
        rate = Checked(rate * kShearModulus);
        rate = Div(rate, Checked(a * a * Lb));
        rate = Checked(rate * (1 - Div(std::pow(d, 4), D4)));
        // Whole pounds per inch, in the rate unit of the preference (kilograms per centimetre).
        ShowResult(f, ToolFigureFromInches(rate, kUnitRate, "####0", prefs));
    } catch (const RunFault&) {
        // An outside diameter of 0 gives no rate.
        f.CalcOutData[0].Caption = "";
    }
}

bool RollBarToolAction(CalcMenu& menu) {
    const int field = kEndBlock * menu.TheModel().session.CalculatorRearSide + kBarRateItem;
    return WriteVehicleSpecs(menu, {{field, menu.Window().CalcOutData[0].Caption()}});
}

}  // namespace kv
