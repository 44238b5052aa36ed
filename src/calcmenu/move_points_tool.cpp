// The move-points tool: a group of the current end's pick-up points moved up, down, sideways or
// fore and aft by an amount, or all points centred between the two half tracks.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcmenu/calc_menu.h"
#include "calcmenu/change_tools.h"
#include "calcmenu/tool_figures.h"
#include "calcmenu/tool_steps.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr int kCenteringItem = 4;
constexpr int kMoveLeftItem = 2;
constexpr int kMoveRightItem = 3;
constexpr int kTrackRow = 33;

const char kCenteringMessage[] = "Centering not possible because at least one of the Track measurements is 0.";

// The two half tracks of the current end (right, left).
void HalfTracks(const Model& m, double& right, double& left) {
    const int end = m.session.CurrentEnd;
    right = Val(m.specs.PointSpecText(end, kTrackRow, 0));
    left = Val(m.specs.PointSpecText(end, kTrackRow, 3));
}

// The digits after the point of a number as written.
int DecimalsOf(const std::string& text) {
    const std::string t = Trim(text);
    const std::size_t point = t.find('.');
    if (point == std::string::npos) return 0;
    std::size_t end = point + 1;
    while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
    return static_cast<int>(end - point - 1);
}

// The amount that centres the suspension: half the difference of the half tracks, to the digits
// they are written with and one more (a half adds at most one), so that the box shows the
// difference itself (.01, not the binary fraction's .009999999).
double CenteringAmount(const Model& m, double right, double left) {
    const int end = m.session.CurrentEnd;
    const int decimals = std::max(DecimalsOf(m.specs.PointSpecText(end, kTrackRow, 0)),
                                  DecimalsOf(m.specs.PointSpecText(end, kTrackRow, 3))) +
                         1;
    const double scale = std::pow(10.0, std::min(decimals, 9));
    return std::round(std::fabs(right - left) / 2 * scale) / scale;
}

struct Direction {
    int offset = -1;   // 0 out, 1 height, 2 depth; -1 none of the words
    double right = 0;  // sign of the right cells' change
    double left = 0;   // sign of the left cells' change
    bool depth = false;
};

Direction DirectionOf(const std::string& text) {
    struct Word {
        const char* word;
        int offset;
        double right, left;
    };
    static const Word words[] = {
        {"Up", 1, 1, 1},
        {"Down", 1, -1, -1},
        {"left", 0, -1, 1},
        {"right", 0, 1, -1},
        {"towards center", 0, -1, -1},
        {"from center", 0, 1, 1},
        {"front", 2, -1, -1},
        {"rear", 2, 1, 1},
    };
    for (const Word& w : words) {
        if (Has(text, w.word)) return {w.offset, w.right, w.left, w.offset == 2};
    }
    return {};
}

}  // namespace

void MovePointsToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Step([&] {
        f.CalcOutName[0].Visible = false;
        f.CalcOutData[0].Visible = false;
        f.CenteringWarned = 0;
    });
    for (const auto& widen : {std::pair{1, 1000.0}, std::pair{2, 600.0}}) {
        const int i = widen.first;
        const double w = widen.second;
        Step([&] {
            f.Combo1[i].Left -= w;
            f.Combo1[i].Width += w;
            f.Combo1[i].FontBold = false;
            f.CalcSpec[i].Width -= w;
        });
    }
    Step([&] {
        std::vector<Control*> raised = {&f.Frame3D1, &f.Frame3D3,  &f.Command1,  &f.Command2,   &f.Command3,
                                        &f.Command4, &f.Combo1[1], &f.Combo1[2], &f.CalcData[3]};
        for (int i = 1; i <= 3; ++i) raised.push_back(&f.CalcSpec[i]);
        for (Control* c : raised) c->Top -= 600;
    });
    Step([&] {
        f.Height -= 500;
        f.Command3.Caption = "Move Points";
    });
}

void MovePointsToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const bool centering = f.Combo1[1].ListIndex() == kCenteringItem;
    if (centering) {
        double right = 0;
        double left = 0;
        HalfTracks(m, right, left);
        if (right == 0 || left == 0) {
            if (f.CenteringWarned == 0) {
                f.CenteringWarned = 1;
                menu.AppHost().MsgBox(kCenteringMessage, MsgButtons::OkOnly);
            }
        } else {
            const bool toLeft = right > left;
            const double half = CenteringAmount(m, right, left);
            // Choosing the item raises its click, which refreshes once more and finds the same.
            if (f.Combo1[2].ListIndex() != (toLeft ? kMoveLeftItem : kMoveRightItem))
                f.Combo1[2].ListIndex = toLeft ? kMoveLeftItem : kMoveRightItem;
            f.CalcData[3].Text = NumText(half);
        }
    }
    for (Control* c : std::initializer_list<Control*>{&f.CalcSpec[2], &f.Combo1[2], &f.CalcSpec[3], &f.CalcData[3]})
        c->Enabled = !centering;
}

bool MovePointsToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    Host& host = menu.AppHost();
    if (f.Combo1[1].ListIndex() == kCenteringItem) {
        // Centering needs both half tracks; without them there is no amount to move by.
        double right = 0;
        double left = 0;
        HalfTracks(m, right, left);
        if (right == 0 || left == 0) {
            host.MsgBox(kCenteringMessage, MsgButtons::OkOnly);
            return false;
        }
    }
    const std::string group = ChosenText(f.Combo1[1]);
    const std::string directionText = ChosenText(f.Combo1[2]);
    const Direction d = DirectionOf(directionText);
    if (d.offset < 0) {
        host.MsgBox("should not happen", MsgButtons::OkOnly);
        return false;
    }
    bool moveLeft = true;
    bool moveRight = true;
    std::vector<int> rows;
    if (Has(group, "Left")) {
        moveRight = false;
    } else if (Has(group, "Right")) {
        moveLeft = false;
    }
    const bool steering = !Has(group, "Left") && !Has(group, "Right") && Has(group, "Steering");
    if (steering) {
        rows = {6, 8, 9, 10, 11};
    } else {
        for (int r = 0; r <= 25; ++r) rows.push_back(r);
        rows.push_back(kTrackRow);
    }
    if (d.depth && !steering) {
        const MsgAnswer answer = host.MsgBox(
            "You have asked to move several points " + directionText +
                ".  Remember that 0.0 depth MUST be at the center of the tire's contact patch (the depth from which "
                "you would measure the car's Wheelbase).  Make this move ONLY if it moves the suspension points to "
                "this position.\r\rAre you sure you want to make this move?",
            MsgButtons::YesNo, MsgIcon::Question, "Move the Depth " + directionText + "?");
        if (answer != MsgAnswer::Yes) return false;
    }
    const double v = Val(f.CalcData[3].Text());
    const int end = m.session.CurrentEnd;
    for (int r : rows) {
        for (int side = 0; side <= 1; ++side) {
            const bool leftSide = side == 0;
            if (leftSide ? !moveLeft : !moveRight) continue;
            std::string& cell = m.specs.PointSpecText(end, r, (leftSide ? 3 : 0) + d.offset);
            if (Trim(cell).empty()) continue;
            cell = ToolFigureText(Val(cell) + (leftSide ? d.left : d.right) * v, kUnitLength, "####0.###", m.prefs);
        }
    }
    MarkSpecsChanged(m);
    return true;
}

}  // namespace kv
