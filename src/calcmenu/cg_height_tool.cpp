// The CG-height calculator: the vehicle is weighed level and again with one end raised; the load
// that moves onto the weighed end gives the height of the centre of gravity above the ground.

#include <cmath>

#include "calcmenu/calc_menu.h"
#include "calcmenu/spec_calculators.h"
#include "calcmenu/tool_figures.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Items of the general block of the vehicle specs.
constexpr int kCgHeightItem = 0;
constexpr int kWheelbaseItem = 2;
// The weighed-end list: this item is the front.
constexpr int kFrontEndItem = 1;
// An angle this large (radians) is refused; it also stands for a slope that has no angle.
constexpr double kRefusedAngle = 1;

}  // namespace

std::optional<double> CgHeight(double wheelbase, double totalWeight, double endWeight, bool frontWeighed,
                               double tireRadius, double raise, double endWeightRaised) {
    const double L = wheelbase;
    const double W = totalWeight;
    // The weights of both ends, level and raised.
    const double front = frontWeighed ? endWeight : W - endWeight;
    const double rear = W - front;
    const double frontRaised = frontWeighed ? endWeightRaised : W - endWeightRaised;
    const double rearRaised = W - frontRaised;
    const double slope = L > 0 ? raise / L : 0;
    const double theta = slope >= 1 || slope < 0 ? kRefusedAngle : std::atan(slope / std::sqrt(1 - slope * slope));
    const double levelRaised = L * std::cos(theta);
    // Distances of the centre of gravity from the weighed end's axle along the ground.
    double a = 1, aRaised = 1;
    if (W > 0) {
        a = L * (frontWeighed ? rear : front) / W;
        aRaised = levelRaised * (frontWeighed ? rearRaised : frontRaised) / W;
    }
    if (!(a > 0 && aRaised > 0 && theta < kRefusedAngle && theta > 0 && tireRadius > 0 && frontRaised > 0 &&
          rearRaised > 0)) {
        return std::nullopt;
    }
    return tireRadius + (a / std::tan(theta) - aRaised / std::sin(theta));
}

void CgHeightSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    f.CalcData[1].Text = VehicleSpecEntry(menu, kWheelbaseItem).Entry();
    f.Combo1[4].Width -= 600;
    f.Combo1[4].Left += 600;
    f.CalcSpec[4].Width += 600;
    f.Combo1[4].ListIndex = kFrontEndItem;
    f.CalcSpec[5].Caption = "Front Tire Radius, in";
    SayRefusedSpecEntries(menu, {kWheelbaseItem}, "the Wheelbase is left empty here.");
}

void CgHeightRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    const UserPreferences& p = menu.TheModel().prefs;
    const bool front = f.Combo1[4].ListIndex() == kFrontEndItem;
    const std::string end = front ? "Front" : "Rear";
    f.CalcSpec[3].Caption = "Total " + end + " Weight, " + p.WeightUnitText;
    f.CalcSpec[5].Caption = end + " Tire Radius" + p.LengthUnitText;
    f.CalcSpec[7].Caption = "New Total " + end + " Weight, " + p.WeightUnitText;
    EntryReads number(menu);
    std::optional<double> h = CgHeight(number(1), number(2), number(3), front, number(5), number(6), number(7));
    if (number.Refused()) h.reset();
    f.CalcOutData[0].Enabled = h.has_value();
    f.CalcOutData[0].Caption = h ? ToolFigureText(*h, kUnitLength, "###0.0", p) : std::string();
    f.CalcOutName[0].Enabled = h.has_value();
}

bool CgHeightAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // The height is kept whatever the answer about the wheelbase.
    std::vector<CalculatedSpec> figures{{kCgHeightItem, f.CalcOutData[0].Caption()}};
    const std::string typed = f.CalcData[1].Text();
    // A wheelbase refused on the window is none that the height was worked from.
    const HeldSpecEntry wheelbase = VehicleSpecEntry(menu, kWheelbaseItem);
    if (!wheelbase.refusal.empty() || Val(typed) != Val(wheelbase.text)) {
        const MsgAnswer answer = menu.AppHost().MsgBox(
            "The Wheelbase you entered here (" + typed + ") does not match the current Wheelbase (" + wheelbase.text +
                ") under General Specs on the Vehicle Specs window.\r\rDo you want this new Wheelbase of " + typed +
                " copied back to the Vehicle Specs ?",
            MsgButtons::YesNo, MsgIcon::None, "Copy " + typed + " Wheelbase Back to Vehicle Specs ?", 2);
        if (answer == MsgAnswer::Yes) figures.push_back({kWheelbaseItem, typed});
    }
    return WriteVehicleSpecs(menu, figures);
}

}  // namespace kv
