// The shipped examples, one vehicle each: a double A-arm front, a strut front, a four-link rear
// with a lateral link, a triangulated four-link rear, a three-link rear with a Watts link, a
// trailing-arm rear and an independent rear, each with a suitable other end; and a track car with
// suspension travel sensors at all four wheels, for animating logged data.
#include "example_suspensions.h"

#include <cmath>
#include <string>

#include "platform/conv.h"

namespace kv::suspension_test {

namespace {

constexpr int kFront = 0;
constexpr int kRear = 1;

// A pick-up point: Out, Height, Depth.
struct P {
    double out, h, d;
};

std::string T(double v) { return NumText(std::round(v * 100.0) / 100.0); }

void Row(Model& m, int end, int row, const P& right, const P& left) {
    const double v[6] = {right.out, right.h, right.d, left.out, left.h, left.d};
    for (int c = 0; c < 6; ++c) m.specs.PointSpecText(end, row, c) = T(v[c]);
}
void Row(Model& m, int end, int row, const P& p) { Row(m, end, row, p, p); }
// A row copied from another row, cell by cell.
void CopyRow(Model& m, int end, int to, int from) {
    for (int c = 0; c < 6; ++c) m.specs.PointSpecText(end, to, c) = m.specs.PointSpecText(end, from, c);
}
// A single-value row: the right value in column 0, the left value in column 3.
void Value(Model& m, int end, int row, const std::string& right, const std::string& left) {
    m.specs.PointSpecText(end, row, 0) = right;
    m.specs.PointSpecText(end, row, 3) = left;
}
void Value(Model& m, int end, int row, double v) { Value(m, end, row, T(v), T(v)); }

struct Tire {
    double halfTrack;
    double diameter;
    double width;
    double camber;
    double toe;  // toe in, degrees per side
};

void SetTire(Model& m, int end, const Tire& t) {
    Value(m, end, 33, t.halfTrack);
    Value(m, end, 34, t.diameter * 3.1416);  // the circumference
    Value(m, end, 35, t.width);
    Value(m, end, 36, t.camber);
    Value(m, end, 38, "0", "0");  // axle lead: always 0
    Value(m, end, 39, t.toe);
}

// The general specs of one end (section 2, its block of 30).
struct EndKind {
    int type;
    int springs;        // 0 coil spring and separate shock, 1 spring on the strut or a coil-over shock
    double barRate;     // anti-roll bar rate at its link; 0 for none
    int lateral = 0;    // lateral link: 0 axle end on the left, 1 on the right, 2 Watts link
    int springsOn = 0;  // solid axle: 1 springs on the axle housing
};

void SetEnd(Model& m, int end, const EndKind& k) {
    auto spec = [&](int item) -> std::string& { return m.specs.SpecText[30 + 30 * end + item]; };
    spec(3) = "0";  // rack and pinion steering
    spec(4) = std::to_string(k.springs);
    spec(5) = k.barRate > 0 ? "1" : "0";
    spec(6) = k.barRate > 0 ? T(k.barRate) : "";
    spec(10) = "0";  // no suspension travel sensor
    spec(11) = "0";  // no steering sensor
    spec(16) = std::to_string(k.type);
    spec(17) = "0";
    spec(18) = std::to_string(k.lateral);
    spec(19) = "0";  // axle U-joints not shown
    spec(20) = std::to_string(k.springsOn);
}

struct Vehicle {
    const char* chassis;
    double cgHeight;
    double wheelbase;
    double lf, rf, lr, rr;  // corner weights
};

void SetVehicle(Model& m, const Vehicle& v) {
    const double front = v.lf + v.rf;
    const double total = front + v.lr + v.rr;
    m.specs.SpecText[30] = T(v.cgHeight);
    m.specs.SpecText[31] = NumText(std::round(front / total * 1000.0) / 10.0);  // front weight, percent
    m.specs.SpecText[32] = T(v.wheelbase);
    m.specs.SpecText[38] = v.chassis;
    m.specs.SpecText[39] = "Examples";
    m.specs.SpecText[57] = "2";  // analyse both ends
    m.specs.SpecText[58] = T(v.lf);
    m.specs.SpecText[59] = T(v.rf);
    m.specs.SpecText[60] = T(v.lr);
    m.specs.SpecText[61] = T(v.rr);
}

// ---- Front ends -------------------------------------------------------------------------------

// Short-long double A-arm: the geometry of a 62 in track on 13.6 in tire radius, moved out to the
// half track and scaled in height to the tire. Coil spring on the lower arm inside a separate shock,
// rack behind the axle with its inner joints on the line of the arms' instant centre.
struct SlaFront {
    Tire tire;
    double springRate;
    double barRate;
};

void DoubleAArmFront(Model& m, const SlaFront& g) {
    const double x = g.tire.halfTrack - 31.0;
    const double s = g.tire.diameter / 2.0 / 13.59;
    const auto p = [&](double out, double h, double d) { return P{out + x, h * s, d}; };
    Row(m, kFront, 0, p(26.6, 16.8, 0.7));   // upper ball joint: 6 degrees of caster
    Row(m, kFront, 1, p(16.6, 15.6, -5.0));  // upper arm pivots, rising rearward for anti-dive
    Row(m, kFront, 2, p(16.6, 16.0, 5.0));
    Row(m, kFront, 3, p(28.4, 5.8, -0.5));  // lower ball joint: 9 degrees of kingpin inclination
    Row(m, kFront, 4, p(12.6, 5.9, -7.5));  // lower arm pivots
    Row(m, kFront, 5, p(12.6, 5.9, 7.5));
    Row(m, kFront, 6, p(13.72, 8.68, 5.8));                     // tie rod, inner
    Row(m, kFront, 7, p(27.0, 9.0, 5.8));                       // tie rod, outer
    Row(m, kFront, 14, p(19.0, 14.5, 0.5));                     // spring on the frame
    Row(m, kFront, 15, p(21.0, 5.9, 0.5));                      // spring on the lower arm
    Row(m, kFront, 16, p(19.3, 18.5, -0.5));                    // shock on the frame
    Row(m, kFront, 17, p(21.2, 5.4, -0.5));                     // shock on the lower arm
    if (g.barRate > 0) Row(m, kFront, 24, p(24.5, 5.6, -3.5));  // anti-roll bar link on the lower arm
    Value(m, kFront, 30, g.springRate);
    SetTire(m, kFront, g.tire);
    SetEnd(m, kFront, {0, 0, g.barRate});
}

// MacPherson strut with an L-shaped lower arm; the coil spring sits on the strut.
struct StrutFrontGeo {
    Tire tire;
    double springRate;
    double barRate;
};

void StrutFront(Model& m, const StrutFrontGeo& g) {
    const double x = g.tire.halfTrack - 29.0;
    const double s = g.tire.diameter / 2.0 / 12.49;
    const auto p = [&](double out, double h, double d) { return P{out + x, h * s, d}; };
    Row(m, kFront, 0, p(22.0, 27.0, 1.5));  // strut top: 12 degrees of kingpin inclination, 5 of caster
    Row(m, kFront, 1, p(23.8, 14.0, 0.9));  // strut bottom, on the knuckle
    Row(m, kFront, 3, p(26.6, 5.0, -0.3));  // lower ball joint
    Row(m, kFront, 4, p(13.5, 6.0, -5.5));  // lower arm pivots
    Row(m, kFront, 5, p(14.0, 6.0, 7.5));
    Row(m, kFront, 6, p(14.5, 8.1, 5.5));  // tie rod, inner
    Row(m, kFront, 7, p(26.0, 7.5, 5.5));  // tie rod, outer
    CopyRow(m, kFront, 14, 0);             // the spring runs from the strut top
    CopyRow(m, kFront, 15, 1);             // to the strut bottom
    if (g.barRate > 0) Row(m, kFront, 24, p(23.5, 5.3, 0.8));
    Value(m, kFront, 30, g.springRate);
    SetTire(m, kFront, g.tire);
    SetEnd(m, kFront, {1, 1, g.barRate});
}

// ---- Rear ends --------------------------------------------------------------------------------

// The drive line of a solid axle, in column 0 (the column the load reads with the view from the front).
void DriveLine(Model& m, double pinion, double axleJoint, double transJoint, double shaft) {
    Value(m, kRear, 42, T(pinion), "");
    Value(m, kRear, 43, T(axleJoint), "");
    Value(m, kRear, 44, T(transJoint), "");
    Value(m, kRear, 45, T(shaft), "");
}

// Solid axle on two lower and two upper trailing links with a lateral link behind the axle.
struct FourLinkGeo {
    Tire tire;
    double springRate;
    double lowerFrameHeight;  // the lower links' frame ends: higher gives more anti-squat
    int lateral;              // 0 the lateral link's axle end on the left, 1 on the right
};

void FourLinkRear(Model& m, const FourLinkGeo& g) {
    const double s = g.tire.diameter / 2.0 / 13.59;
    const auto p = [&](double out, double h, double d) { return P{out, h * s, d}; };
    Row(m, kRear, 5, p(21.5, 9.0, -1.0));                 // lower link, axle end
    Row(m, kRear, 4, p(21.5, g.lowerFrameHeight, 20.0));  // lower link, frame end
    Row(m, kRear, 2, p(15.0, 17.0, 1.0));                 // upper link, axle end
    Row(m, kRear, 1, p(15.0, 16.0, 15.0));                // upper link, frame end
    const P frameEnd = p(24.0, 12.5, -4.0);
    const P axleEnd = p(20.0, 11.5, -4.0);
    if (g.lateral == 1) {
        Row(m, kRear, 6, axleEnd, frameEnd);
    } else {
        Row(m, kRear, 6, frameEnd, axleEnd);
    }
    Row(m, kRear, 14, p(20.5, 23.5, 0.0));   // coil spring on the frame
    Row(m, kRear, 15, p(20.5, 15.0, 0.0));   // and on the axle tube
    Row(m, kRear, 16, p(23.0, 21.0, -6.0));  // shocks behind the axle
    Row(m, kRear, 17, p(23.5, 10.5, -2.5));
    Value(m, kRear, 30, g.springRate);
    SetTire(m, kRear, g.tire);
    DriveLine(m, -2.0, 2.0, 2.0, 50.0);
    SetEnd(m, kRear, {5, 0, 0, g.lateral, 1});
}

// Solid axle on two parallel lower links and two upper links angled in towards the differential,
// which locate it sideways without a lateral link; coil-over shocks on the axle.
void TriangulatedFourLinkRear(Model& m, const Tire& tire, double springRate) {
    Row(m, kRear, 5, {22.0, 9.0, -0.5});    // lower link, axle end
    Row(m, kRear, 4, {22.0, 10.5, 22.0});   // lower link, frame end
    Row(m, kRear, 2, {7.5, 18.0, 0.5});     // upper link, on the differential housing
    Row(m, kRear, 1, {17.0, 17.5, 16.0});   // upper link, frame end: 31 degrees in plan view
    Row(m, kRear, 14, {21.0, 25.0, -4.0});  // coil-over shock on the frame
    Row(m, kRear, 15, {21.0, 11.0, -1.5});  // and on the axle
    Value(m, kRear, 30, springRate);
    SetTire(m, kRear, tire);
    DriveLine(m, -1.5, 1.5, 2.0, 54.0);
    SetEnd(m, kRear, {2, 1, 0, 0, 1});
}

// Solid axle on two lower links and one upper link over the differential, located sideways by a
// Watts link whose bell crank turns on the differential cover.
void ThreeLinkWattsRear(Model& m, const Tire& tire, double springRate) {
    const double axle = tire.diameter / 2.0;
    Row(m, kRear, 5, {20.5, 9.0, -1.0});   // lower links, axle end
    Row(m, kRear, 4, {20.5, 10.0, 24.0});  // lower links, frame end
    // The single upper link is entered on the right; the left upper-link cells stay empty.
    Row(m, kRear, 2, {4.0, 19.5, 1.5}, {0, 0, 0});
    Row(m, kRear, 1, {4.0, 18.0, 15.5}, {0, 0, 0});
    for (int row : {1, 2})
        for (int c = 3; c < 6; ++c) m.specs.PointSpecText(kRear, row, c).clear();
    // Watts link: frame ends (row 6), bell-crank ends (row 7), bell-crank pivot (row 8, left columns).
    Row(m, kRear, 6, {15.0, axle + 3.0, -6.0}, {15.0, axle - 3.0, -6.0});
    Row(m, kRear, 7, {0.0, axle + 3.0, -6.0}, {0.0, axle - 3.0, -6.0});
    Row(m, kRear, 8, {0, 0, 0}, {0.0, axle, -6.0});
    for (int c = 0; c < 3; ++c) m.specs.PointSpecText(kRear, 8, c).clear();
    Row(m, kRear, 14, {21.0, 24.0, -2.0});  // coil-over shocks
    Row(m, kRear, 15, {21.0, 11.0, -1.5});
    Value(m, kRear, 30, springRate);
    SetTire(m, kRear, tire);
    DriveLine(m, -1.0, 1.0, 1.0, 46.0);
    SetEnd(m, kRear, {3, 1, 0, 2, 1});
}

// Trailing arm: one rigid arm per side turning about the axis through its two bushings (rows 1
// and 2, with row 5 on the same axis); the wheel carrier is fixed to the arm. The analysis builds
// rows 4, 6 and 7 from the others; they are filed as it writes them.
struct TrailingArmGeo {
    Tire tire;
    P innerBush;
    P outerBush;
    double springRate;
    double barRate;
};

void TrailingArmRear(Model& m, const TrailingArmGeo& g) {
    const double axle = g.tire.diameter / 2.0;
    Row(m, kRear, 1, g.innerBush);
    Row(m, kRear, 2, g.outerBush);
    Row(m, kRear, 5,
        {(g.innerBush.out + g.outerBush.out) / 2, (g.innerBush.h + g.outerBush.h) / 2,
         (g.innerBush.d + g.outerBush.d) / 2});
    const double hub = g.tire.halfTrack - 3.0;
    Row(m, kRear, 0, {hub, axle + 3.5, 0.5});         // wheel carrier, above the hub
    Row(m, kRear, 3, {hub + 0.5, axle - 5.0, -0.5});  // and below it
    CopyRow(m, kRear, 4, 1);
    CopyRow(m, kRear, 6, 1);
    for (int c = 0; c < 6; ++c) {
        m.specs.PointSpecText(kRear, 7, c) = Trim(Str(Val(m.specs.PointSpecText(kRear, 0, c)) + 3));
    }
    Row(m, kRear, 14, {hub - 6.5, axle + 6.0, 4.5});   // coil spring on the frame
    Row(m, kRear, 15, {hub - 6.5, axle - 3.0, 4.5});   // and on the arm, ahead of the axle
    Row(m, kRear, 16, {hub - 2.5, axle + 8.5, -3.0});  // shock behind the axle
    Row(m, kRear, 17, {hub - 1.5, axle - 3.5, -2.0});
    if (g.barRate > 0) Row(m, kRear, 24, {hub - 4.0, axle - 3.0, 3.0});
    Value(m, kRear, 30, g.springRate);
    SetTire(m, kRear, g.tire);
    SetEnd(m, kRear, {8, 0, g.barRate});
}

// Independent rear: unequal-length upper and lower arms with a toe link behind the hub. The
// analysis builds the second upper pivot (row 2) and the toe link's inner end (row 6) from the
// lower arm's pivots; they are filed as it writes them.
void IndependentRear(Model& m, const Tire& tire, double springRate, double barRate) {
    Row(m, kRear, 0, {25.5, 16.0, 0.3});  // upper ball joint
    Row(m, kRear, 1, {14.0, 14.8, 3.5});  // upper arm, front pivot
    Row(m, kRear, 3, {27.0, 6.0, -0.2});  // lower ball joint
    Row(m, kRear, 4, {11.0, 6.3, 5.0});   // lower arm, front pivot
    Row(m, kRear, 5, {11.0, 6.3, -2.0});  // lower arm, rear pivot
    Row(m, kRear, 7, {26.0, 6.0, -9.0});  // toe link, outer
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            const int c = 3 * side + k;
            const double d = Val(m.specs.PointSpecText(kRear, 5, c)) - Val(m.specs.PointSpecText(kRear, 4, c));
            m.specs.PointSpecText(kRear, 6, c) = Format(Val(m.specs.PointSpecText(kRear, 5, c)) + d, "#####.####");
            m.specs.PointSpecText(kRear, 2, c) = Format(Val(m.specs.PointSpecText(kRear, 1, c)) + d, "#####.####");
        }
    }
    Row(m, kRear, 14, {19.5, 20.5, 1.5});  // coil-over shock on the frame
    Row(m, kRear, 15, {20.0, 6.9, 1.5});   // and on the lower arm
    if (barRate > 0) Row(m, kRear, 24, {22.0, 6.5, -1.5});
    Value(m, kRear, 30, springRate);
    SetTire(m, kRear, tire);
    SetEnd(m, kRear, {9, 1, barRate});
}

// Suspension travel sensors at both sides of an end, each from the frame to the lower arm (or the
// axle), beside the shock.
void TravelSensors(Model& m, int end, const P& frame, const P& arm) {
    Row(m, end, 18, frame);
    Row(m, end, 19, arm);
    m.specs.SpecText[30 + 30 * end + 10] = "1";
}

void Finish(Model& m, const std::string& name, const std::string& comments) {
    m.specs.TestComments = comments;
    m.specs.CurrentFilePath = ExampleFilePath(name);
    m.specs.HeadFilePath = "\\HEAD\\Untitled";
    m.specs.EngineFilePath = "\\ENGINE\\Untitled";
}

// Tire sizes: diameter and section width in inches.
constexpr double Diameter(double widthMm, double aspect, double rimIn) {
    return rimIn + 2.0 * widthMm * aspect / 100.0 / 25.4;
}

// ---- The vehicles ------------------------------------------------------------------------------

void DoubleAArmFrontExample(Model& m) {
    SetVehicle(m, {"EX-1", 21.0, 112.0, 930, 910, 790, 800});
    const double dia = Diameter(235, 55, 17);
    DoubleAArmFront(m, {{31.0, dia, 9.3, -0.5, 0.05}, 550, 280});
    FourLinkRear(m, {{31.0, dia, 9.3, 0, 0}, 150, 10.0, 0});
    Finish(m, "Double A-Arm Front",
           "Example: front-engine, rear-drive four-door sedan, 3430 lb, 112 in wheelbase.\r\n"
           "Front: short-long double A-arm, coil spring on the lower arm with a separate shock, rack and pinion "
           "behind the axle, anti-roll bar.\r\n"
           "Rear: solid axle on four links with a lateral link (Panhard bar) behind the axle, coil springs on the "
           "axle housing.\r\n"
           "Tires 235/55R17.  Inches and pounds.\r\n");
}

void StrutFrontExample(Model& m) {
    SetVehicle(m, {"EX-2", 20.5, 101.0, 780, 765, 485, 495});
    const double dia = Diameter(195, 65, 15);
    StrutFront(m, {{29.0, dia, 7.7, -0.3, 0}, 180, 220});
    TrailingArmRear(m, {{28.5, dia, 7.7, -0.2, 0.1}, {11.0, 11.2, 15.0}, {19.0, 11.0, 15.7}, 220, 0});
    Finish(m, "Strut Front",
           "Example: front-engine, front-drive compact hatchback, 2525 lb, 101 in wheelbase.\r\n"
           "Front: MacPherson strut with the coil spring on the strut, L-shaped lower arm, rack and pinion "
           "behind the axle, anti-roll bar.\r\n"
           "Rear: trailing arms on nearly transverse pivot axes, coil springs with separate shocks.\r\n"
           "Tires 195/65R15.  Inches and pounds.\r\n");
}

void FourLinkRearExample(Model& m) {
    SetVehicle(m, {"EX-3", 20.0, 110.0, 1010, 990, 800, 820});
    DoubleAArmFront(m, {{30.0, Diameter(225, 60, 15), 8.9, -0.3, 0.05}, 650, 320});
    FourLinkRear(m, {{30.0, Diameter(255, 60, 15), 10.0, 0, 0}, 165, 10.5, 1});
    Finish(m, "Four-Link Rear",
           "Example: front-engine, rear-drive two-door coupe, 3620 lb, 110 in wheelbase.\r\n"
           "Rear: solid axle on two lower and two upper trailing links, located sideways by a lateral link "
           "(Panhard bar) behind the axle, coil springs on the axle housing, separate shocks.\r\n"
           "Front: short-long double A-arm with an anti-roll bar.\r\n"
           "Tires 225/60R15 front, 255/60R15 rear.  Inches and pounds.\r\n");
}

void TriangulatedFourLinkRearExample(Model& m) {
    SetVehicle(m, {"EX-4", 23.0, 114.0, 880, 860, 690, 700});
    DoubleAArmFront(m, {{29.5, Diameter(215, 65, 15), 8.5, 0, 0.05}, 600, 250});
    TriangulatedFourLinkRear(m, {30.5, Diameter(275, 60, 15), 10.8, 0, 0}, 125);
    Finish(m, "Triangulated Four-Link Rear",
           "Example: street-rod pickup, 3130 lb, 114 in wheelbase.\r\n"
           "Rear: solid axle on two parallel lower links and two upper links angled in to the differential, "
           "which locate the axle sideways; coil-over shocks on the axle.\r\n"
           "Front: short-long double A-arm with an anti-roll bar.\r\n"
           "Tires 215/65R15 front, 275/60R15 rear.  Inches and pounds.\r\n");
}

void ThreeLinkWattsRearExample(Model& m) {
    SetVehicle(m, {"EX-5", 17.0, 104.0, 690, 640, 640, 580});
    DoubleAArmFront(m, {{31.0, 27.5, 10.5, -2.5, 0}, 800, 600});
    ThreeLinkWattsRear(m, {31.0, 27.5, 10.5, 0, 0}, 175);
    Finish(m, "Three-Link Watts Rear",
           "Example: asphalt oval-track car, 2550 lb with driver, 104 in wheelbase.\r\n"
           "Rear: solid axle on two lower links and one upper link over the differential, located sideways by a "
           "Watts link with its bell crank on the differential cover; coil-over shocks on the axle.\r\n"
           "Front: short-long double A-arm with a stiff anti-roll bar.\r\n"
           "Tires 27.5 x 10.5-15 all round.  Inches and pounds.\r\n");
}

void TrailingArmRearExample(Model& m) {
    SetVehicle(m, {"EX-6", 20.0, 101.0, 690, 675, 655, 660});
    const double dia = Diameter(195, 60, 14);
    StrutFront(m, {{27.7, dia, 7.7, -0.5, 0.05}, 170, 200});
    TrailingArmRear(m, {{27.9, dia, 7.7, -1.0, 0.1}, {9.0, 10.0, 13.5}, {19.0, 10.0, 16.2}, 250, 90});
    Finish(m, "Trailing Arm Rear",
           "Example: front-engine, rear-drive sports sedan, 2680 lb, 101 in wheelbase.\r\n"
           "Rear: semi-trailing arms whose pivot axes are swept 15 degrees, coil springs with separate shocks, "
           "anti-roll bar.\r\n"
           "Front: MacPherson strut with an anti-roll bar.\r\n"
           "Tires 195/60R14.  Inches and pounds.\r\n");
}

void IndependentRearExample(Model& m) {
    SetVehicle(m, {"EX-7", 18.0, 96.0, 640, 630, 760, 770});
    DoubleAArmFront(m, {{30.0, Diameter(245, 40, 18), 9.6, -1.0, 0.05}, 600, 300});
    IndependentRear(m, {30.5, Diameter(275, 40, 18), 10.8, -1.5, 0.1}, 550, 160);
    Finish(m, "Independent Rear",
           "Example: mid-engine two-seat sports car, 2800 lb, 96 in wheelbase.\r\n"
           "Rear: unequal-length double A-arms with a toe link behind the hub, coil-over shocks on the lower "
           "arms, anti-roll bar.\r\n"
           "Front: short-long double A-arm with an anti-roll bar.\r\n"
           "Tires 245/40R18 front, 275/40R18 rear.  Inches and pounds.\r\n");
}

// The independent-rear sports car as set up for track days, with a data logger: a linear travel
// sensor beside each shock, 2 in ahead of it (front) or behind it (rear).
void TrackCarExample(Model& m) {
    SetVehicle(m, {"EX-8", 18.0, 96.0, 640, 630, 760, 770});
    const Tire front{30.0, Diameter(245, 40, 18), 9.6, -1.5, 0.05};
    DoubleAArmFront(m, {front, 600, 300});
    IndependentRear(m, {30.5, Diameter(275, 40, 18), 10.8, -2.0, 0.1}, 550, 160);
    // The front end's points are moved out to the half track and scaled to the tire, as its shock's.
    const double x = front.halfTrack - 31.0;
    const double s = front.diameter / 2.0 / 13.59;
    TravelSensors(m, kFront, {19.5 + x, 18.0 * s, -2.5}, {21.4 + x, 5.6 * s, -2.5});
    TravelSensors(m, kRear, {19.0, 20.0, 3.0}, {19.5, 6.8, 2.0});
    Finish(m, "Track Car With Sensors",
           "Example: mid-engine two-seat sports car set up for track days, 2800 lb, 96 in wheelbase, with a data "
           "logger.\r\n"
           "Suspension travel sensors beside the shocks at all four wheels, for animating logged data: see "
           "'Data Logger Files' in the program's data folder.\r\n"
           "Front: short-long double A-arm with an anti-roll bar.\r\n"
           "Rear: unequal-length double A-arms with a toe link behind the hub, coil-over shocks on the lower "
           "arms, anti-roll bar.\r\n"
           "Tires 245/40R18 front, 275/40R18 rear.  Inches and pounds.\r\n");
}

}  // namespace

std::string ExampleFilePath(const std::string& name) { return "\\3D-Data\\EXAMPLES\\" + name; }

const std::vector<ExampleSuspension>& ExampleSuspensions() {
    static const std::vector<ExampleSuspension> examples = {
        {"Double A-Arm Front", DoubleAArmFrontExample},
        {"Strut Front", StrutFrontExample},
        {"Four-Link Rear", FourLinkRearExample},
        {"Triangulated Four-Link Rear", TriangulatedFourLinkRearExample},
        {"Three-Link Watts Rear", ThreeLinkWattsRearExample},
        {"Trailing Arm Rear", TrailingArmRearExample},
        {"Independent Rear", IndependentRearExample},
        {"Track Car With Sensors", TrackCarExample},
    };
    return examples;
}

}  // namespace kv::suspension_test
