// The upper-arm change tool: one side's upper arm replaced by an arm of another length and ball-joint
// position, estimated as the new camber and caster or as the shims the frame pivots need.

#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/change_tools.h"
#include "calcmenu/tool_figures.h"
#include "calcmenu/tool_steps.h"
#include "model/point_tables.h"
#include "model/run_codes.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr int kGridUpperArmRow = 55;

Grid* MainGrid(CalcMenu& menu) { return menu.Hooks().MainGrid ? menu.Hooks().MainGrid() : nullptr; }

// The field of input row i: lists at rows 1 and 4, boxes elsewhere.
Control& ArmInputField(FrmCalcData& f, int i) {
    if (i == 1 || i == 4) return f.Combo1[i];
    return f.CalcData[i];
}

// Writes a pivot's out coordinate into the main grid and the point table.
void WritePivot(CalcMenu& menu, int gridRow, int col, int tableCol, double value) {
    Model& m = menu.TheModel();
    const std::string text = ToolFigureText(value, kUnitLength, "####.###", m.prefs);
    if (Grid* grid = MainGrid(menu)) Step([&] { grid->SetTextMatrix(gridRow, col, text); });
    m.specs.PointSpecText(m.session.CurrentEnd, gridRow - 1, tableCol) = text;
}

// A pivot's out coordinate as it stands: the main grid's cell when there is a grid, else the point
// table's.
std::string PivotText(CalcMenu& menu, int gridRow, int col, int tableCol) {
    if (MainGrid(menu) != nullptr) return MainGridText(menu, gridRow, col);
    const Model& m = menu.TheModel();
    return m.specs.PointSpecText(m.session.CurrentEnd, gridRow - 1, tableCol);
}

}  // namespace

UpperArmShape UpperArmShapeFrom(double g2, double g3, double g4) {
    UpperArmShape shape;
    shape.p = Sqr(Checked(g3 * g3 - g2 * g2));
    shape.q = Sqr(Checked(g4 * g4 - g2 * g2));
    return shape;
}

void UpperArmShifts(const UpperArmShape& shape, double L0, double F0, double L1, double F1, double& a, double& b) {
    const double dL = L1 - L0;
    const double dF = F1 - F0;
    const double p = shape.p;
    const double q = shape.q;
    a = Checked(dL + Sqr(Checked(p * p + L0 * L0 - (p + dF) * (p + dF))) - L0);
    b = Checked(dL + Sqr(Checked(q * q + L0 * L0 - (q - dF) * (q - dF))) - L0);
}

void UpperArmToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const Session& s = m.session;
    m.session.ChangingMode = 1;
    WidenForTwoColumns(f);
    const int C = ChangedSideGridColumn(m);
    Step([&] { f.Caption = std::string("Changing ") + (s.CalcSide == 1 ? "Right" : "Left") + " Side Upper Arm"; });
    ShowCamberCasterBefore(menu, C);
    ArrangeTwoColumns(menu, {.resultsDown = 1600,
                             .heightChange = -3000,
                             .inputRows = 6,
                             .firstColumnRows = 3,
                             .secondColumnUp = 2650,
                             .inputField = ArmInputField});
    for (const auto& widen : {std::pair{1, 500.0}, std::pair{4, 900.0}}) {
        const int i = widen.first;
        const double w = widen.second;
        Step([&] {
            f.Combo1[i].FontBold = false;
            f.Combo1[i].Width += w;
            f.Combo1[i].Left -= w;
            f.CalcSpec[i].Width -= w;
        });
    }
    Step([&] { f.Label1.Caption = WithAddingShimsNote(m, f.Label1.Caption()); });
}

void UpperArmToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    Session& s = m.session;
    const int C = ChangedSideGridColumn(m);

    for (int i = 0; i <= 5; ++i) {
        f.CalcOutData[i].Enabled = true;
        f.CalcOutName[i].Enabled = true;
    }
    // The arm as the last analysis left it in the side's columns of the main grid.
    UpperArmShape shape;
    double sum = 0;
    double k = 0;
    Step([&] {
        shape = UpperArmShapeFrom(Val(MainGridText(menu, kGridUpperArmRow, C)),
                                  Val(MainGridText(menu, kGridUpperArmRow, C + 1)),
                                  Val(MainGridText(menu, kGridUpperArmRow, C + 2)));
        sum = shape.p + shape.q;
        k = Div(shape.p, sum);
    });
    const bool fromGrid = f.Combo1[1].ListIndex() == 1;
    if (fromGrid) {
        Step([&] {
            const double x1 = Val(MainGridText(menu, 1, C));
            const double x2 = Val(MainGridText(menu, 2, C));
            const double x3 = Val(MainGridText(menu, 3, C));
            const double length = Checked(k * (x1 - x2) + (1 - k) * (x1 - x3));
            const double position = sum / 2 - shape.q;
            f.CalcData[2].Text = ToolFigureText(length, kUnitLength, "#####.000", m.prefs);
            f.CalcData[3].Text = ToolFigureText(position, kUnitLength, "#####.000", m.prefs);
        });
    }
    const bool shims = f.Combo1[4].ListIndex() == 1;
    if (shims) {
        f.CalcOutName[2].Caption = "Est New Shims";
        f.CalcOutName[3].Visible = false;
        f.CalcOutData[3].Visible = false;
        f.CalcOutData[5].Visible = false;
        f.Label5[0].Caption = "Front";
        f.Label5[1].Caption = "Rear";
    } else {
        f.CalcOutName[2].Caption = "Estimated New";
        f.CalcOutName[3].Visible = true;
        f.CalcOutData[3].Visible = true;
        f.CalcOutData[5].Visible = true;
        f.Label5[0].Caption = "Camber";
        f.Label5[1].Caption = "Caster";
    }
    EntryReads typed(menu);
    const double L0 = typed(2);
    const double F0 = typed(3);
    const double L1 = typed(5);
    const double F1 = typed(6);
    if (typed.Refused()) {
        // The changes and what they give are worked from all four: none has a figure while one of
        // them holds a refused entry.
        for (int i : {0, 1, 2, 4}) f.CalcOutData[i].Caption = "";
    } else if (L0 > 0 && L1 > 0) {
        // Both shifts or neither: a change the arm cannot make leaves the last ones and previews nothing.
        bool shifted = false;
        Step([&] {
            double a = 0;
            double b = 0;
            UpperArmShifts(shape, L0, F0, L1, F1, a, b);
            s.CalcOutDiffA = a;
            s.CalcOutDiffB = b;
            shifted = true;
        });
        if (shifted && shims) {
            const double sign = m.prefs.Preferences[kAddingShimsPref] != 0 ? -1 : 1;
            f.CalcOutData[2].Caption = ToolFigureText(sign * s.CalcOutDiffA, kUnitLength, "###.###", m.prefs);
            f.CalcOutData[4].Caption = ToolFigureText(sign * s.CalcOutDiffB, kUnitLength, "###.###", m.prefs);
        } else if (shifted) {
            menu.RunPreview(kJobPreviewChange);
        }
    }
    for (int i = 2; i <= 3; ++i) {
        f.CalcData[i].Enabled = !fromGrid;
        f.CalcSpec[i].Enabled = !fromGrid;
    }
    for (int i = 0; i <= 1; ++i) {
        const std::string& now = f.CalcData[2 + i].Text();
        const std::string& next = f.CalcData[5 + i].Text();
        f.CalcOutData[i].Caption = typed.Refused() || Trim(now).empty() || Trim(next).empty()
                                       ? std::string()
                                       : ToolFigureText(typed(5 + i) - typed(2 + i), kUnitLength, "####.000", m.prefs);
    }
    if (m.points.SolveStatus == kSolveRunAborted) {
        for (int i = 0; i <= 5; ++i) f.CalcOutData[i].Caption = "";
    }
}

bool UpperArmToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const Session& s = m.session;
    if (s.CalcOutDiffA == 0 && s.CalcOutDiffB == 0) return true;  // the same arm: nothing to change
    const int C = ChangedSideGridColumn(m);
    const int P = s.CalcSide == 1 ? 0 : 3;
    const int end = s.CurrentEnd;
    if (f.Combo1[4].ListIndex() == 1) {
        // The shims: the pivots move in by the shifts, the rest stays.
        WritePivot(menu, 2, C, P, Val(PivotText(menu, 2, C, P)) - s.CalcOutDiffA);
        WritePivot(menu, 3, C, P, Val(PivotText(menu, 3, C, P)) - s.CalcOutDiffB);
        MarkSpecsChanged(m);
        return true;
    }
    // The new arm: the side solved with the shifted pivots, then the pivots put back where they are,
    // as their cells were typed.
    const std::string frontText = PivotText(menu, 2, C, P);
    const std::string rearText = PivotText(menu, 3, C, P);
    if (!ApplyThroughAnalysis(menu, kJobPreviewChange, kJobApplyChange)) return false;
    m.specs.PointSpecText(end, 1, P) = frontText;
    m.specs.PointSpecText(end, 2, P) = rearText;
    return true;
}

}  // namespace kv
