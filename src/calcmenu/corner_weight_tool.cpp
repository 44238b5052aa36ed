// The corner-weight calculator: the weight on each wheel from the vehicle's total weight and its
// rear, left and cross shares, the inverse of the vehicle-specs window's weight summary.

#include "calcmenu/calc_menu.h"
#include "calcmenu/spec_calculators.h"
#include "calcmenu/tool_figures.h"
#include "model/spec_tables.h"
#include "platform/conv.h"

namespace kv {

namespace {

// The corner-weight items of the general block of the vehicle specs: left front, right front,
// left rear, right rear.
constexpr int kFirstCornerItem = 28;
constexpr const char* kWeightMask = "#####0.#";
// Results 0 to 3 are the corners, 4 the total the specs window showed, 5 the total typed here.
constexpr int kOpeningTotal = 4;
constexpr int kTypedTotal = 5;

}  // namespace

void SplitCornerWeights(double& leftFront, double& rightFront, double& leftRear, double& rightRear, double& total,
                        double& cross, double& rear, double& left) {
    cross *= 0.01;
    rear *= 0.01;
    left *= 0.01;
    const double half = total / 2;
    leftFront = half * (1 - cross - rear + left);
    rightFront = half * (1 + cross - rear - left);
    leftRear = half * (cross + rear + left - 1);
    rightRear = half * (1 - cross + rear - left);
}

void CornerWeightSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // Results 3 to 5 line up under the first.
    for (int i = 3; i <= 5; ++i) {
        f.CalcOutName[i].Width = f.CalcOutName[0].Width();
        f.CalcOutData[i].Width = f.CalcOutData[0].Width();
        f.CalcOutData[i].Left = f.CalcOutData[0].Left();
        f.CalcOutData[i].Top = f.CalcOutName[i].Top();
    }
    // The total and shares as the vehicle-specs window shows them; a box nobody edits is worked
    // from the figure behind its text, so that the corners come out as the window holds them.
    const CalcMenuHooks& hooks = menu.Hooks();
    if (hooks.VehicleWeightSummary) {
        f.CalcOutData[kOpeningTotal].Caption = hooks.VehicleWeightSummary(0).text;
        for (int i = 1; i <= 4; ++i) menu.ShowFigure(i, hooks.VehicleWeightSummary(i - 1));
    }
    for (int i = 1; i <= 4; ++i) {
        f.CalcSpec[i].Top += 200;
        f.CalcData[i].Top = f.CalcSpec[i].Top();
    }
    f.Frame3D1.Top += 100;
    f.Frame3D2.Top += 150;
    f.Frame3D3.Top += 250;
    for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top += 300;
    // The total and shares are worked from all four corners: none has a figure while one of them
    // holds an entry refused there.
    SayRefusedSpecEntries(menu, {kFirstCornerItem, kFirstCornerItem + 1, kFirstCornerItem + 2, kFirstCornerItem + 3},
                          "the total weight and the rear, left and cross percentages, worked from all four corner "
                          "weights, are left empty here.");
    // The window's first loss of the activation, as the vehicle-specs window settles, does not close it.
    menu.TheModel().session.ChildDialogOpen = 22;
}

void CornerWeightRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    EntryReads typed(menu);
    double total = typed(1);
    double cross = typed(4);
    double rear = typed(2);
    double left = typed(3);
    // Every corner is worked from all four: none has a figure while one of them is missing or
    // refused.
    if (typed.Refused() || total == 0 || cross == 0 || rear == 0 || left == 0) {
        for (int i : {0, 1, 2, 3, kTypedTotal}) f.CalcOutData[i].Caption = "";
        return;
    }
    double corner[4] = {0, 0, 0, 0};
    SplitCornerWeights(corner[0], corner[1], corner[2], corner[3], total, cross, rear, left);
    const UserPreferences& prefs = menu.TheModel().prefs;
    for (int i = 0; i <= 3; ++i) f.CalcOutData[i].Caption = ToolFigureText(corner[i], kUnitWeight, kWeightMask, prefs);
    f.CalcOutData[kTypedTotal].Caption = ToolFigureText(total, kUnitWeight, kWeightMask, prefs);
}

bool CornerWeightAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // With every box as the specs window filled it, the corners worked are the ones it holds: they
    // stay as they were entered, never rounded by the results' mask.
    bool edited = false;
    for (int k = 1; k <= 4; ++k) edited = edited || !menu.BoxFigure(k);
    if (!edited) return true;
    std::vector<CalculatedSpec> corners;
    for (int i = 0; i <= 3; ++i) corners.push_back({kFirstCornerItem + i, f.CalcOutData[i].Caption()});
    return WriteVehicleSpecs(menu, corners);
}

}  // namespace kv
