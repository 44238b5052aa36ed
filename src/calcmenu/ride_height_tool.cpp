// The ride-height tool: a new tire size, a spindle-height change or a ride-height change at the
// measuring positions of the current end, turned into a heave and a roll of the chassis.

#include <cmath>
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

// The tool's own value of pi.
constexpr double kPi = 3.14159;
// Twice kPi, the gain that turns a size typed for list item 2 back into the stored tire figure.
constexpr double kTwoPi = 6.28318;
// List indices of the kind list (Combo1[1]): items 0 to 2 are tire sizes, 3 a spindle-height
// change and 4 a ride-height change.
constexpr int kKindSpindle = 3;
constexpr int kKindRideHeight = 4;
constexpr int kTireRow = 34;
constexpr int kTrackRow = 33;
constexpr int kCamberRow = 36;
// Point rows 0 to this one are moved when the change is applied.
constexpr int kLastPointRow = 26;

// The numbers the formulas use: wheelbase, the measuring positions and the half tracks.
struct RideGeometry {
    // W is the wheelbase, yL/xL and yR/xR the per-side measuring-position figures, and tR/tL the
    // right and left half-tracks.
    double W = 0, yL = 0, xL = 0, yR = 0, xR = 0, tR = 0, tL = 0;
};

// Each end owns a block of 30 spec rows after the section start, and the measuring-position
// figures sit at offsets 12 to 15 of that block.
RideGeometry GeometryOf(const Model& m) {
    RideGeometry g;
    const int S = m.specs.SpecSectionStart[2];
    const int e = m.session.CurrentEnd * 30;
    const int end = m.session.CurrentEnd;
    g.W = Val(m.specs.SpecText[S + kSpecWheelbase]);
    g.yL = Val(m.specs.SpecText[S + e + 12]);
    g.xL = Val(m.specs.SpecText[S + e + 13]);
    g.yR = Val(m.specs.SpecText[S + e + 14]);
    g.xR = Val(m.specs.SpecText[S + e + 15]);
    g.tR = Val(m.specs.PointSpecText(end, kTrackRow, 0));
    g.tL = Val(m.specs.PointSpecText(end, kTrackRow, 3));
    return g;
}

// The name and the figure of one result row are shown or hidden together.
void ShowResult(FrmCalcData& f, int i, bool shown) {
    f.CalcOutData[i].Visible = shown;
    f.CalcOutName[i].Visible = shown;
}

// The large-change warning of one side, appended to `text`.
void WarnLarge(std::string& text, const Label& result, const char* side) {
    // Hidden results are skipped, and so is any size not above 1 (NaN included). For example, 1.5
    // gives " Very " and 2.5 gives " EXTREMELY ".
    if (!result.Visible()) return;
    const double size = std::fabs(Val(result.Caption()));
    if (!(size > 1)) return;
    const char* word = size > 2 ? " EXTREMELY " : " Very ";
    text += text.empty() ? "The" : " and the";
    text += std::string(" new ") + side + " Ride Height of " + result.Caption() + " is a" + word + " large change";
}

}  // namespace

void RideHeightToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Session& s = menu.TheModel().session;
    Step([&] {
        f.Top = 100;
        f.Command3.Caption = "Make Change";
    });
    // Rows 4 and 6 are text boxes only, so only their box moves. The lists widen leftwards: row 1
    // by 600, row 2 by 200, and rows 3 and 5 narrow by 200.
    for (int i = 1; i <= 6; ++i) {
        Step([&] {
            f.CalcSpec[i].Top += 50;
            if (i == 4 || i == 6) {
                f.CalcData[i].Top += 50;
                return;
            }
            const double w = i == 1 ? 600 : i == 2 ? 200 : -200;
            f.Combo1[i].Left -= w;
            f.Combo1[i].Width += w;
            f.Combo1[i].Top += 50;
            f.CalcSpec[i].Width -= w;
        });
    }
    Step([&] {
        f.CalcOutData[3].Left = f.CalcOutData[2].Left();
        f.CalcOutData[3].Width = f.CalcOutData[2].Width();
        f.CalcOutName[3].Width = f.CalcOutName[2].Width();
    });
    // Zeroed so that ApplyRideHeightToPoints finds no motion left over until a refresh works one
    // out.
    s.PrimaryMotion = 0;
    s.SecondaryMotion = 0;
}

// Fills s.PrimaryMotion (heave) and s.SecondaryMotion (roll angle, the arctangent of the slope r),
// and shows result 0 for the right side and 1 for the left. It returns false only when Div or
// Checked raises a RunFault; a refused entry hides both results but still returns true.
bool ComputeRideHeightMotion(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    Session& s = m.session;
    const RideGeometry g = GeometryOf(m);
    const int k = f.Combo1[1].ListIndex();
    const int sideIndex = f.Combo1[2].ListIndex();
    const std::string side = ChosenText(f.Combo1[2]);
    // Only the sides chosen are read; a change worked from a refused entry has no figure.
    EntryReads typed(menu);
    // Side-list item 1 leaves the right side out and item 2 leaves the left side out, so an unused
    // side's entry counts as 0.
    const double rightEntry = sideIndex != 1 ? typed(4) : 0;
    const double leftEntry = sideIndex != 2 ? typed(6) : 0;
    if (typed.Refused()) {
        ShowResult(f, 0, false);
        ShowResult(f, 1, false);
        return true;
    }
    double shown[2] = {0, 0};
    bool show[2] = {false, false};
    // Item 1 of a sign list (3 right, 5 left) negates the entry.
    auto signedEntry = [&](double entry, int list) { return f.Combo1[list].ListIndex() == 1 ? -entry : entry; };
    try {
        if (k == kKindRideHeight) {
            const double cR = signedEntry(rightEntry, 3);
            const double cL = signedEntry(leftEntry, 5);
            double r = 0;
            bool heave = false;
            double h = 0;
            if (Has(side, " and ")) {
                if (cR != 0 && cL != 0) {
                    // The change at the measuring position is scaled to the axle. For example,
                    // W=100, xL=20 and cL=0.8 give aL=1. With aR=2 and yL=yR=30, r=(2-1)/60 and
                    // h=2-30/60=1.5.
                    const double aL = Div(cL * g.W, g.W - g.xL);
                    const double aR = Div(cR * g.W, g.W - g.xR);
                    r = Div(aR - aL, g.yL + g.yR);
                    h = Checked(aR + Div((aL - aR) * g.yR, g.yL + g.yR));
                    heave = true;
                    shown[0] = cR;
                    shown[1] = cL;
                    show[0] = show[1] = true;
                }
            } else if (Has(side, "Left")) {
                if (cL != 0) {
                    const double aL = Div(cL * g.W, g.W - g.xL);
                    // With one side changed, the chassis tilts about the other side's half-track:
                    // r=-aL/(yL+tR) and h=aL·tR/(yL+tR).
                    r = -Div(aL, g.yL + g.tR);
                    h = Div(aL * g.tR, g.yL + g.tR);
                    heave = true;
                    shown[1] = cL;
                    show[1] = true;
                }
            } else if (Has(side, "Right")) {
                if (cR != 0) {
                    const double aR = Div(cR * g.W, g.W - g.xR);
                    r = Div(aR, g.yR + g.tL);
                    h = Div(aR * g.tL, g.yR + g.tL);
                    heave = true;
                    shown[0] = cR;
                    show[0] = true;
                }
            }
            // The heave is written only when a change was found, but the roll is always written (0
            // when no side changed).
            if (heave) s.PrimaryMotion = h;
            s.SecondaryMotion = Atn(r);
        } else {
            double cR = 0;
            double cL = 0;
            if (k == kKindSpindle) {
                cR = signedEntry(rightEntry, 3);
                cL = signedEntry(leftEntry, 5);
            } else {
                // Each tire kind's difference is scaled to the change of the stored tire figure
                // divided by 2π. For item 1, going from 25 to 26 gives cR=0.5.
                const double factor = k == 0 ? 1 / kPi / 2 : k == 1 ? 0.5 : 1;
                // An empty (or zero) entry is no new size: that side's wheel stays as it is.
                if (rightEntry != 0) cR = (rightEntry - Val(f.CalcOutData[2].Caption())) * factor;
                if (leftEntry != 0) cL = (leftEntry - Val(f.CalcOutData[3].Caption())) * factor;
            }
            bool nothing = false;
            // With one side excluded, that side's change is dropped. A tire kind with no new size
            // on the remaining side produces nothing.
            if (sideIndex == 1) {
                cR = 0;
                nothing = k < kKindSpindle && leftEntry == 0;
            } else if (sideIndex == 2) {
                cL = 0;
                nothing = k < kKindSpindle && rightEntry == 0;
            }
            if (!nothing) {
                // Heave and roll come from the two wheel changes. For example, cR=1, cL=0 and
                // tR=tL=30 give h=0.5 and r=1/60. aL and aR are the changes at the measuring
                // positions' lateral offsets, and mL and mR scale them back along the wheelbase.
                const double h = Checked(cR + Div((cL - cR) * g.tR, g.tL + g.tR));
                const double r = Div(cR - cL, g.tL + g.tR);
                const double aL = h - g.yL * r;
                const double aR = h + g.yR * r;
                const double mL = Div(aL * (g.W - g.xL), g.W);
                const double mR = Div(aR * (g.W - g.xR), g.W);
                s.PrimaryMotion = h;
                s.SecondaryMotion = Atn(r);
                shown[0] = mR;
                shown[1] = mL;
                if (Has(side, " and ")) {
                    show[0] = !(k < kKindSpindle && rightEntry == 0);
                    show[1] = !(k < kKindSpindle && leftEntry == 0);
                } else if (Has(side, "Left")) {
                    show[1] = true;
                } else if (Has(side, "Right")) {
                    show[0] = true;
                }
            }
        }
    } catch (const RunFault&) {
        // Both results are hidden and false is returned so that RideHeightToolAction can report a
        // zero distance.
        ShowResult(f, 0, false);
        ShowResult(f, 1, false);
        return false;
    }
    for (int i = 0; i <= 1; ++i) {
        if (show[i]) f.CalcOutData[i].Caption = ToolFigureText(shown[i], kUnitLength, "##.0##", menu.TheModel().prefs);
        ShowResult(f, i, show[i]);
    }
    return true;
}

void RideHeightToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const int k = f.Combo1[1].ListIndex();
    const int sideIndex = f.Combo1[2].ListIndex();
    // The side list is usable only after a kind is chosen. The right rows (3, 4) are usable for
    // any side item but 1, and the left rows (5, 6) for any but 2.
    f.CalcSpec[2].Enabled = k >= 0;
    f.Combo1[2].Enabled = k >= 0;
    const bool rightOn = sideIndex >= 0 && sideIndex != 1;
    const bool leftOn = sideIndex >= 0 && sideIndex != 2;
    for (int i : {3, 4}) {
        f.CalcSpec[i].Enabled = rightOn;
        f.CalcData[i].Enabled = rightOn;
        f.Combo1[i].Enabled = rightOn;
    }
    for (int i : {5, 6}) {
        f.CalcSpec[i].Enabled = leftOn;
        f.CalcData[i].Enabled = leftOn;
        f.Combo1[i].Enabled = leftOn;
    }

    // The current sizes first, so that the change is worked out in the unit just chosen.
    const bool tire = k >= 0 && k < kKindSpindle;
    std::string name;
    if (tire) {
        name = ChosenText(f.Combo1[1]);
        // This is the inverse of the gain applied in ApplyRideHeightToPoints: column 0 (right)
        // fills CalcOutData[2] and column 3 (left) fills CalcOutData[3].
        const double factor = k == 0 ? 1 : k == 1 ? 1 / kPi : 1 / kPi / 2;
        const int end = m.session.CurrentEnd;
        f.CalcOutName[2].Caption = "Current " + name + ", Rt";
        f.CalcOutName[3].Caption = "Current " + name + ", Lt";
        for (const auto& [i, col] : {std::pair{3, 3}, std::pair{2, 0}})
            f.CalcOutData[i].Caption =
                ToolFigureText(Val(m.specs.PointSpecText(end, kTireRow, col)) * factor, kUnitLength, "###.0#", m.prefs);
    } else {
        name = k == kKindSpindle ? "Spindle Height Change" : k == kKindRideHeight ? "Ride Height Change" : "";
    }
    for (int i = 2; i <= 3; ++i) ShowResult(f, i, tire);
    for (int i : {3, 5}) {
        // The sign lists apply only to the spindle and ride-height kinds.
        f.CalcSpec[i].Visible = !tire;
        f.Combo1[i].Visible = !tire;
    }
    f.CalcSpec[4].Caption = (tire ? "New " : "") + name + ", Rt";
    f.CalcSpec[6].Caption = (tire ? "New " : "") + name + ", Lt";

    // The preview is run only for a ride-height change that produced a visible result.
    if (rightOn || leftOn) {
        const bool worked = ComputeRideHeightMotion(menu);
        if (worked && k == kKindRideHeight && (f.CalcOutData[0].Visible() || f.CalcOutData[1].Visible())) {
            menu.RunPreview(kJobPreviewRideHeight);
        }
    }
}

// For each side, the heave is added to every filled point's height, and then the out/height pair
// is rotated by the roll. The left side (columns 3, 4) uses the negated angle. Camber drops by the
// angle in degrees, and for tire kinds the stored tire size takes the new entry times the gain.
void ApplyRideHeightToPoints(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const Session& s = m.session;
    const int end = s.CurrentEnd;
    const int k = f.Combo1[1].ListIndex();
    for (int side = 0; side <= 1; ++side) {
        const int out = side == 0 ? 0 : 3;
        const double a = side == 0 ? s.SecondaryMotion : -s.SecondaryMotion;
        const double c = std::cos(a);
        const double sn = std::sin(a);
        for (int r = 0; r <= kLastPointRow; ++r) {
            std::string& outCell = m.specs.PointSpecText(end, r, out);
            std::string& heightCell = m.specs.PointSpecText(end, r, out + 1);
            // A point with a blank out or height cell is left as it is.
            if (Trim(outCell).empty() || Trim(heightCell).empty()) continue;
            const double z = Val(outCell);
            const double y = Val(heightCell) + s.PrimaryMotion;
            outCell = ToolFigureText(z * c - y * sn, kUnitLength, "####.0##", m.prefs);
            heightCell = ToolFigureText(z * sn + y * c, kUnitLength, "####.0##", m.prefs);
        }
        std::string& camber = m.specs.PointSpecText(end, kCamberRow, out);
        camber = Format(Val(camber) - a * 180 / kPi, "####.0#");
        if (k >= 0 && k < kKindSpindle && f.CalcOutData[side].Visible()) {
            const double gain = k == 0 ? 1 : k == 1 ? kPi : kTwoPi;
            const double entry = Val(f.CalcData[side == 0 ? 4 : 6].Text());
            m.specs.PointSpecText(end, kTireRow, out) = ToolFigureText(entry * gain, kUnitLength, "####.0#", m.prefs);
        }
    }
}

bool RideHeightToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Host& host = menu.AppHost();
    // A false result means a division by zero in the geometry, so nothing is applied.
    if (!ComputeRideHeightMotion(menu)) {
        host.MsgBox(
            "The change cannot be worked out because the wheelbase, a ride-height measuring position or the track "
            "measurements give a distance of 0.  Check them in the specs.  Nothing has been changed.",
            MsgButtons::OkOnly, MsgIcon::Exclamation);
        return false;
    }
    // No change worked out for either side: nothing to apply.
    if (!f.CalcOutData[0].Visible() && !f.CalcOutData[1].Visible()) return true;
    std::string text;
    WarnLarge(text, f.CalcOutData[0], "Right");
    WarnLarge(text, f.CalcOutData[1], "Left");
    if (!text.empty()) {
        const MsgAnswer answer =
            host.MsgBox(text + ".\r\rAre you sure you have not made a mistake and want to make this large change?",
                        MsgButtons::YesNoCancel, MsgIcon::None, std::string("Ride Height Changes are Large"));
        // No and Cancel both abandon the change.
        if (answer != MsgAnswer::Yes) return false;
    }
    // A ride-height change is handed to the analysis jobs instead of moving the points here.
    if (f.Combo1[1].ListIndex() == kKindRideHeight)
        return ApplyThroughAnalysis(menu, kJobPreviewRideHeight, kJobApplyRideHeight);
    ApplyRideHeightToPoints(menu);
    MarkSpecsChanged(menu.TheModel());
    return true;
}

}  // namespace kv
