// The pitman and idler arm calculator of centre-link steering: from the ball where the arm meets
// the centre link (point row 10), the arm's length and angles and the lean of its axis, the two
// points of the arm's pivot axis (rows 8 and 9) of the left (pitman) or right (idler) side, shown
// as a table and drawn in the front, side or top view.

#include <cmath>

#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
#include "calcmenu/tool_figures.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kUpperAxisRow = 8;
constexpr int kLowerAxisRow = 9;
constexpr int kBallRow = 10;
// The side list: 0 left (the pitman arm), 1 right (the idler arm).
constexpr int kSideList = 1;
constexpr double kDegreesToRadians = 2 * 3.14159 / 360;
// The drawing area's proportions, across by down.
constexpr double kDrawAcross = 3615;
constexpr double kDrawDown = 4095;
constexpr double kPictureHeight = 4300;
constexpr Color kTickGrey = 0xC0C0C0;
// Tick marks are left out past this many along one edge.
constexpr double kMostTicks = 2000;

constexpr const char* kPickSide = "Pick a side on which to base these calculations, Left or Right.";

struct Point3 {
    double out = 0;
    double height = 0;
    double depth = 0;
};

// The side list: item 0 the left side, any other the right; -1 none.
int ChosenSide(FrmCalcData& f) { return f.Combo1[kSideList].ListIndex(); }

// The refusal of the entry the grid holds refused on the ball's cell in point-table column
// `column`; empty when it holds none.
std::string BallRefusal(CalcMenu& menu, int column) {
    const CalcMenuHooks& hooks = menu.Hooks();
    if (!hooks.PointEntryRefusal) return std::string();
    return hooks.PointEntryRefusal({menu.TheModel().session.CurrentEnd, kBallRow, column});
}

void BlankResults(FrmCalcData& f) {
    for (int i = 0; i <= 5; ++i) f.CalcOutData[i].Caption = "";
}

// (across, up) of a point in a view.
std::pair<double, double> InView(const Point3& p, int view) {
    switch (view) {
        case 1: return {p.depth, p.height};
        case 2: return {p.out, p.depth};
        default: return {p.out, p.height};
    }
}

void PlaceEdgeLabels(FrmCalcData& f) {
    const double w = kDrawAcross;
    f.Label6[0].Move(w / 2 - 600, 30, 1200, 255);
    f.Label6[1].Move(w / 2 - 600, kPictureHeight - 330, 1200, 255);
    f.Label6[2].Move(45, kPictureHeight / 2 - 130, 900, 255);
    f.Label6[3].Move(w - 945, kPictureHeight / 2 - 130, 900, 255);
    f.Label6[4].Move(45, kPictureHeight - 630, 1200, 255);
    f.Label6[0].Alignment = kAlignCenter;
    f.Label6[1].Alignment = kAlignCenter;
    f.Label6[3].Alignment = kAlignRight;
    for (Label& l : f.Label6) l.Visible = true;
}

void DrawTicks(PictureBox& pic) {
    const double left = pic.ScaleLeft;
    const double top = pic.ScaleTop;
    const double right = left + pic.ScaleWidth();
    const double bottom = top + pic.ScaleHeight();
    const double inX = pic.ScaleWidth() > 0 ? 0.5 : -0.5;
    const double inY = pic.ScaleHeight() > 0 ? 0.5 : -0.5;
    pic.DrawWidth = 1;
    pic.DrawStyle = kDrawSolid;
    const double y0 = std::ceil(std::min(top, bottom));
    const double y1 = std::floor(std::max(top, bottom));
    if (y1 - y0 <= kMostTicks) {
        for (double y = y0; y <= y1; ++y) pic.Line(At{left, y}, At{left + inX, y}, kTickGrey);
    }
    const double x0 = std::ceil(std::min(left, right));
    const double x1 = std::floor(std::max(left, right));
    if (x1 - x0 <= kMostTicks) {
        for (double x = x0; x <= x1; ++x) pic.Line(At{x, top}, At{x, top + inY}, kTickGrey);
    }
}

}  // namespace

void PitmanToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    f.PitmanView = 0;
    for (int i = 0; i <= 1; ++i) {
        f.CalcOutName[i].Width -= 1600;
        f.CalcOutName[i].Top += 200;
        f.CalcOutData[i].Left -= 1660;
        f.CalcOutData[i].Top = f.CalcOutName[i].Top();
    }
    f.Combo1[2].Left += 700;
    f.Combo1[2].Width -= 700;
    f.CalcSpec[2].Width += 700;
    f.Width += 3800;
    f.Height += 200;
    f.Picture1.Visible = true;
    f.Picture1.Height = kPictureHeight;
    // The widened window would show the other tools' list where the drawing stands.
    f.List1.Visible = false;
    for (int i = 0; i <= 2; ++i) {
        f.Command7[i].Visible = true;
        f.Command7[i].Top = f.Command4.Top();
        f.Command7[i].OnClick = [&menu, i] { SelectPitmanView(menu, i); };
        Label& upper = f.CalcOutData[2 * i];
        Label& lower = f.CalcOutData[2 * i + 1];
        if (i > 0) {
            upper.Left = 1400.0 + 900.0 * i;
            upper.Enabled = true;
            lower.Enabled = true;
            upper.Width = f.CalcOutData[0].Width();
            lower.Width = f.CalcOutData[0].Width();
            upper.Visible = true;
            upper.Top = f.CalcOutData[0].Top();
            lower.Visible = true;
            lower.Left = upper.Left();
            lower.Top = f.CalcOutData[1].Top();
        }
        f.Label5[i].Visible = true;
        f.Label5[i].Top = 30;
        f.Label5[i].Left = upper.Left();
    }
    PlaceEdgeLabels(f);
    // A ball the grid holds refused is left out: that side has no arm.
    std::string refusals;
    for (int column = 0; column <= 5; ++column) {
        const std::string refusal = BallRefusal(menu, column);
        if (!refusal.empty()) refusals += (refusals.empty() ? "" : "\r") + refusal;
    }
    if (!refusals.empty()) {
        menu.KeepOpeningNote("An entry on the grid is refused there:\r\r" + refusals +
                             "\r\rThis calculator leaves it out: no arm is worked from that ball.");
    }
}

void SelectPitmanView(CalcMenu& menu, int view) {
    menu.Window().PitmanView = static_cast<std::int16_t>(view);
    menu.RefreshCalcResults();
}

void PitmanToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const int side = ChosenSide(f);
    const bool chosen = side >= 0;
    const bool left = side == 0;
    Point3 P;
    if (!chosen) {
        for (Label& heading : f.Label5) heading.Caption = "";
        f.Label1.Caption = kPickSide;
    } else {
        const int base = left ? 3 : 0;
        const int headingBase = left ? 6 : 2;
        std::string cells;
        double* coords[] = {&P.out, &P.height, &P.depth};
        for (int k = 0; k <= 2; ++k) {
            const std::string& cell = m.specs.PointSpecText(m.session.CurrentEnd, kBallRow, base + k);
            *coords[k] = Val(cell);
            f.Label5[k].Caption = m.session.GridHeadings[headingBase + k];
            cells += (k > 0 ? ", " : "") + cell;
        }
        f.Label1.Caption = std::string("Calculations above based on the current ") + (left ? "Left" : "Right") +
                           " side measurements of where the swivel (ball) of the " +
                           (left ? "Steering Pitman" : "Idler") + " arm attaches to the Center Link: " + cells + " .";
    }
    f.Combo1[2].Enabled = chosen;
    for (int k = 3; k <= 7; ++k) f.CalcData[k].Enabled = chosen;
    for (int k = 2; k <= 7; ++k) f.CalcSpec[k].Enabled = chosen;

    PictureBox& pic = f.Picture1;
    bool complete = chosen;
    for (int k = 3; k <= 7; ++k) complete = complete && !Trim(f.CalcData[k].Text()).empty();
    for (int k = 0; k <= 2 && chosen; ++k) complete = complete && BallRefusal(menu, (left ? 3 : 0) + k).empty();
    if (!complete) {
        pic.Cls();
        // Without a side or with an input missing there are no axis points to show or store.
        BlankResults(f);
        return;
    }

    EntryReads in(menu);
    const double L = in(3);
    const double A = in(4) * kDegreesToRadians;
    const double B = in(5) * kDegreesToRadians;
    const double C = in(6) * kDegreesToRadians;
    const double E = in(7) * kDegreesToRadians;
    if (in.Refused()) {
        // Every point is worked from all five: none while one of them holds a refused entry.
        pic.Cls();
        BlankResults(f);
        return;
    }
    const double s = left ? 1 : -1;
    Point3 Q, upper, lower;
    try {
        Q.out = Checked(P.out - L * Sin(A));
        Q.height = Checked(P.height - L * Sin(B));
        const double along = Checked(L * Cos(A));
        Q.depth = Checked(f.Combo1[2].ListIndex() == 0 ? P.depth + along : P.depth - along);
        upper = {Checked(Q.out + s * L * Sin(C)), Checked(Q.height + L * Cos(E)), Checked(Q.depth + L * Sin(E))};
        lower = {Checked(Q.out - s * L * Sin(C)), Checked(Q.height - L * Cos(E)), Checked(Q.depth - L * Sin(E))};
    } catch (const RunFault&) {
        pic.Cls();
        BlankResults(f);
        return;
    }
    const double values[] = {upper.out, lower.out, upper.height, lower.height, upper.depth, lower.depth};
    const UserPreferences& prefs = menu.TheModel().prefs;
    for (int i = 0; i <= 5; ++i) f.CalcOutData[i].Caption = ToolFigureText(values[i], kUnitLength, "####.00", prefs);

    // The drawing works from the values as shown.
    const auto shown = [&f](int i) { return Val(f.CalcOutData[i].Caption()); };
    const Point3 up{shown(0), shown(2), shown(4)};
    const Point3 down{shown(1), shown(3), shown(5)};
    const Point3 centre{(up.out + down.out) / 2, (up.height + down.height) / 2, (up.depth + down.depth) / 2};
    const double outRange = std::fabs(up.out - down.out);
    const double heightRange = std::fabs(up.height - down.height);
    double W = (outRange > 2 * L ? outRange : 2 * L) + 3;
    double H = (heightRange > 2 * L ? heightRange : 2 * L) + 3;
    if (W / H > kDrawAcross / kDrawDown) {
        H = W * kDrawDown / kDrawAcross;
    } else {
        W = H * kDrawAcross / kDrawDown;
    }

    pic.Cls();
    const int view = f.PitmanView >= 0 && f.PitmanView <= 2 ? f.PitmanView : 0;
    const char* labels[3][5] = {
        {"Top", "Bottom", left ? "Inside" : "Outside", left ? "Outside" : "Inside", "Front View"},
        {"Top", "Bottom", "Rear", "Front", "Side View"},
        {"Rear", "Front", "Inside", "Outside", "Top View"},
    };
    const auto [cAcross, cUp] = InView(centre, view);
    if (view == 1) {
        pic.Scale(cAcross + W / 2, cUp + H / 2, cAcross - W / 2, cUp - H / 2);
    } else {
        pic.Scale(cAcross - W / 2, cUp + H / 2, cAcross + W / 2, cUp - H / 2);
    }
    for (int i = 0; i <= 4; ++i) f.Label6[i].Caption = labels[view][i];

    const auto at = [view](const Point3& p) {
        const auto [x, y] = InView(p, view);
        return At{x, y};
    };
    pic.ForeColor = kBlack;
    pic.DrawWidth = 1;
    pic.DrawStyle = kDrawDot;
    pic.Line(at(up), at(down));
    pic.DrawWidth = 3;
    pic.DrawStyle = kDrawSolid;
    pic.Line(at(P), at(Q));
    pic.FillColor = kBlack;
    pic.FillStyle = kFillSolid;
    pic.Circle(at(P), 0.05 * L);
    pic.FillStyle = kFillTransparent;
    DrawTicks(pic);
}

bool PitmanToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    if (!menu.ChoiceMade(kSideList)) return false;
    const int side = ChosenSide(f);
    if (side != 0 && side != 1) return false;
    const int base = side == 1 ? 0 : 3;
    for (int i = 0; i <= 2; ++i) {
        m.specs.PointSpecText(m.session.CurrentEnd, kUpperAxisRow, base + i) = f.CalcOutData[2 * i].Caption();
        m.specs.PointSpecText(m.session.CurrentEnd, kLowerAxisRow, base + i) = f.CalcOutData[2 * i + 1].Caption();
    }
    return true;
}

}  // namespace kv
