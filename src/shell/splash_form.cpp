#include "shell/splash_form.h"

#include <cmath>

#include "platform/conv.h"

namespace kv {
namespace {

// The picture's own units: a front view of a double A-arm corner, 300 wide and 240 high with y
// upwards, drawn in a user scale that fills the picture box, so that it stretches to its frame.
constexpr double kPictureWidth = 300;
constexpr double kPictureHeight = 240;

struct PicturePoint {
    double x;
    double y;
};

// The point of the line through a and b at x.
double LineYAt(PicturePoint a, PicturePoint b, double x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); }

}  // namespace

void DrawSplashPicture(PictureBox& p) {
    p.Cls();
    p.Scale(0, kPictureHeight, kPictureWidth, 0);
    p.DrawStyle = kDrawSolid;
    p.FillStyle = kFillTransparent;

    // The right-hand corner seen from the front: the car's centre line on the left, the wheel on
    // the right.
    const PicturePoint lowerPivot{70, 60}, lowerJoint{196, 50};
    const PicturePoint upperPivot{95, 112}, upperJoint{190, 125};
    const PicturePoint contact{225, 20};
    const double centreLine = 20;

    // The arms' lines carried on to the instant centre (far beyond the left edge), the line from
    // the contact patch to it, and the roll centre where that line crosses the centre line.
    const double lowerSlope = (lowerJoint.y - lowerPivot.y) / (lowerJoint.x - lowerPivot.x);
    const double upperSlope = (upperJoint.y - upperPivot.y) / (upperJoint.x - upperPivot.x);
    const double icX = (upperJoint.y - lowerJoint.y + lowerSlope * lowerJoint.x - upperSlope * upperJoint.x) /
                       (lowerSlope - upperSlope);
    const PicturePoint ic{icX, LineYAt(lowerPivot, lowerJoint, icX)};
    const Color construction = QBColor(8);
    p.DrawWidth = 1;
    p.DrawStyle = kDrawDash;
    p.Line({0, LineYAt(lowerPivot, lowerJoint, 0)}, {lowerPivot.x, lowerPivot.y}, construction);
    p.Line({0, LineYAt(upperPivot, upperJoint, 0)}, {upperPivot.x, upperPivot.y}, construction);
    p.Line({0, LineYAt(contact, ic, 0)}, {contact.x, contact.y}, construction);
    p.DrawStyle = kDrawDot;
    p.Line({centreLine, 8}, {centreLine, 232}, construction);
    p.DrawStyle = kDrawSolid;
    const double rollCentre = LineYAt(contact, ic, centreLine);
    p.FillStyle = kFillSolid;
    p.FillColor = QBColor(12);
    p.Circle({centreLine, rollCentre}, 4, QBColor(4));

    // The ground.
    p.DrawWidth = 2;
    p.Line({8, contact.y}, {292, contact.y}, QBColor(6));

    // The chassis: a crossmember and the spring tower.
    p.DrawWidth = 1;
    p.FillColor = QBColor(7);
    p.Line({28, 48}, {82, 72}, QBColor(8), LineForm::Box);
    p.Line({28, 100}, {104, 120}, QBColor(8), LineForm::Box);
    p.Line({60, 120}, {104, 182}, QBColor(8), LineForm::Box);

    // The tyre and the rim.
    p.FillColor = QBColor(0);
    p.Line({204, contact.y}, {252, 150}, QBColor(0), LineForm::Box);
    p.FillColor = QBColor(15);
    p.Line({212, 50}, {244, 120}, QBColor(8), LineForm::Box);
    p.Line({216, 85}, {240, 85}, QBColor(8));

    // The coil-over: the shock from the lower arm up to the tower, the coil wound round it.
    const PicturePoint shockLow{150, LineYAt(lowerPivot, lowerJoint, 150) + 4}, shockTop{100, 176};
    p.DrawWidth = 4;
    p.Line({shockLow.x, shockLow.y}, {shockTop.x, shockTop.y}, QBColor(8));
    p.DrawWidth = 2;
    const int turns = 7;
    const double dx = shockTop.x - shockLow.x, dy = shockTop.y - shockLow.y;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length * 9, ny = dx / length * 9;  // the coil's half width, across the shock
    p.CurrentX = shockLow.x + dx * 0.15;
    p.CurrentY = shockLow.y + dy * 0.15;
    for (int i = 1; i <= 2 * turns; ++i) {
        const double f = 0.15 + 0.7 * i / (2 * turns);
        const double side = i % 2 == 1 ? 1 : -1;
        const bool last = i == 2 * turns;
        p.Line({shockLow.x + dx * f + (last ? 0 : side * nx), shockLow.y + dy * f + (last ? 0 : side * ny)},
               QBColor(2));
    }

    // The arms, the upright between the ball joints, and the joints.
    p.DrawWidth = 4;
    p.Line({lowerPivot.x, lowerPivot.y}, {lowerJoint.x, lowerJoint.y}, QBColor(1));
    p.Line({upperPivot.x, upperPivot.y}, {upperJoint.x, upperJoint.y}, QBColor(1));
    p.DrawWidth = 5;
    p.Line({lowerJoint.x, lowerJoint.y}, {upperJoint.x, upperJoint.y}, QBColor(4));
    p.Line({(lowerJoint.x + upperJoint.x) / 2, 86}, {212, 86}, QBColor(4));
    p.DrawWidth = 1;
    p.FillColor = QBColor(14);
    for (const PicturePoint& j : {lowerPivot, lowerJoint, upperPivot, upperJoint}) p.Circle({j.x, j.y}, 4, QBColor(0));
    p.FillStyle = kFillTransparent;
}

SplashForm::SplashForm(Host& host, Model& model, Form& frmMain)
    : Form(host, "SplashForm"), model_(model), frmMain_(frmMain) {
    // A fixed dialog without a control box: only its timer closes it.
    BorderStyle = 3;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    // The main window opens beneath it while it shows; it stays in front until its timer closes it.
    OnTop = true;
    Width = 5010;
    Height = 4290;
    const FontSpec font{"MS Sans Serif", 18, true, false, false};
    SetFont(font);

    imgSplash.BorderStyle = 1;
    imgSplash.AutoRedraw = true;
    imgSplash.BackColor = QBColor(15);
    imgSplash.TabStop = false;
    imgSplash.Move(1005, 720, 3000, 2400);

    Label2.Caption = "Tolvanes Inc.";
    Label2.Alignment = kAlignCenter;
    Label2.SetFont(font);
    Label2.Move(120, 120, 4680, 480);

    Label1.Caption = "Kestrova v1.1";
    Label1.Alignment = kAlignCenter;
    Label1.SetFont(font);
    Label1.Move(120, 3240, 4680, 480);

    OnLoad = [this] { Form_Load(); };
    OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void SplashForm::Form_Load() {
    DrawSplashPicture(imgSplash);
    // Setting the interval starts the timer.
    Timer1.Interval = model_.session.LoggerLinkMode > 0 ? kSplashMillisecondsLoggerStart : kSplashMilliseconds;
}

void SplashForm::Timer1_Timer() {
    if (!Unload()) return;
    frmMain_.Enabled = true;
    if (OnHandedOver) OnHandedOver();
}

void SplashForm::Form_Unload(int& /*cancel*/) {
    frmMain_.Enabled = true;
    Hide();
    AppHost().SetBusy(false);
    frmMain_.Show();
    model_.session.SplashClosed = 2;
}

}  // namespace kv
