// The chassis roll and flex sketch of a both-ends animation.
#include <cmath>
#include <string>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "model/conventions.h"
#include "model/model.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {
namespace {}  // namespace

// p, q: this end's chassis reference point (lateral, height); r, s: the other end's. C: the flex
// point's lateral offset before the roll; H: the CG height; D: the flex point's distance ahead of
// the rear axle; Eo, E: the other end's and this end's value interpolated into the flex point's
// height; W: the wheelbase; Rt, Ro: this end's and the other end's roll, degrees.
void SuspensionDrawing::DrawChassisFlex(double p, double q, float r, float s, double C, double H, double D, float Eo,
                                        double W, double E, double Rt, float Ro) {
    // With no wheelbase there is nothing to interpolate along: the captions of the last step stay.
    if (W == 0) return;

    // Interpolation along the wheelbase from the rear axle (D = 0) to the front axle (D = W).
    const bool rear = model_.session.CurrentEnd != 0;
    const double front = rear ? static_cast<double>(Eo) : E;
    const double back = rear ? E : static_cast<double>(Eo);
    const double frontRoll = rear ? static_cast<double>(Ro) : Rt;
    const double rearRoll = rear ? Rt : static_cast<double>(Ro);
    const double Y = Checked(H - Div(Checked((W - D) * back + D * front), W));
    const double roll = Div(Checked((W - D) * rearRoll + D * frontRoll), W);
    const char* firstName = rear ? "Rear" : "Front";
    const char* secondName = rear ? "Front" : "Rear";

    // The flex point's lateral position after the roll.
    const double g = -roll / kDegreesPerRadian;
    const double L = Checked((Cos(g) * C - H) * Sin(g) - C);

    for (int i = 0; i <= 2; ++i) frmMain_.Label15[i].Visible = true;

    PictureBox& pic = Picture();
    const double lf = LengthFactor();
    const Color grey = QBColor(7);
    const Color black = QBColor(0);
    switch (model_.session.ViewMode) {
        case kViewFront:
            pic.Circle(At{-static_cast<double>(r), s}, 0.5 * lf, grey);
            pic.Line(At{-p, q}, At{-static_cast<double>(r), s}, black);
            pic.Circle(At{-L, Y}, lf, black);
            pic.Line(At{-L - lf, Y}, At{-L + lf, Y}, black);
            pic.Line(At{-L, Y - lf}, At{-L, Y + lf}, black);
            break;
        case kViewSide: {
            const double k = rear ? 1 : -1;
            const double d = rear ? D : W - D;
            pic.Circle(At{k * W, s}, 0.5 * lf, grey);
            pic.Line(At{0, q}, At{k * W, s}, black);
            pic.Circle(At{k * d, Y}, lf, black);
            pic.Line(At{k * (d - lf), Y}, At{k * (d + lf), Y}, black);
            pic.Line(At{k * d, Y - lf}, At{k * d, Y + lf}, black);
            break;
        }
        case kViewTop: {
            const double k = rear ? -1 : 1;
            const double d = rear ? D : W - D;
            pic.Circle(At{-static_cast<double>(r), k * W}, 0.5 * lf, grey);
            pic.Line(At{-p, 0}, At{-static_cast<double>(r), k * W}, black);
            pic.Circle(At{-L, k * d}, lf, black);
            pic.Line(At{-L - lf, k * d}, At{-L + lf, k * d}, black);
            pic.Line(At{-L, k * (d - lf)}, At{-L, k * (d + lf)}, black);
            break;
        }
        default: break;
    }

    frmMain_.Label15[0].Caption = std::string(firstName) + " Roll = " + Format(Rt, "###.00");
    frmMain_.Label15[1].Caption = std::string(secondName) + " Roll = " + Format(Ro, "###.00");
    frmMain_.Label15[2].Caption = "Deflection = " + Format(Rt - Ro, "###.00");
}

}  // namespace kv
