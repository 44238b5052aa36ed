// Wheel points and toe: the wheel centre and the spindle point built on the knuckle, and the moved
// camber and toe read back from them.

#include "kernel/kernel.h"
#include "kernel/kernel_constants.h"
#include "platform/checked.h"

namespace kv {

using namespace kernel;

namespace {

// Whether a line across the car (along Z) meets a plane of normal (nx, ny, nz): the sine of its angle
// with the plane, |nz| over the normal's length, is more than rounding.
bool SpindleLineMeetsPlane(double nx, double ny, double nz) {
    return !CountAsParallel(nz, Sqr(Checked(nx * nx + ny * ny + nz * nz)));
}

}  // namespace

void Kernel::PlaceWheelPoints(double first, double second, double third, int wheelCentre, int spindle, int side) {
    PointTable& P = tables_->PointXYZ;
    const PointTables& tables = *tables_;

    // 1. The plane of the three knuckle points.
    knucklePlane_ = PlaneThroughPoints(first, second, third);
    const double nx = knucklePlane_[0], ny = knucklePlane_[1], nz = knucklePlane_[2], d = knucklePlane_[3];

    // 2. First placement of the spindle point: at X = 0 and the tire radius.
    P(spindle, kX) = 0;
    P(spindle, kY) = Checked(tables.TireDiameter(side) / 2);

    const double camber = tables.Camber(side) / kDegreesPerRadian;
    const double toe = tables.StaticToe(side) / kDegreesPerRadian;
    // The angles' sines and cosines, taken where the first pass first needs them.
    double sinCamber = 0, sinToe = 0, cosCamber = 0, cosToe = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        // 3.1 The spindle point on the knuckle plane.
        const double xs = P(spindle, kX);
        const double ys = P(spindle, kY);
        // The spindle's line across the car meets the plane unless it runs parallel to it (the
        // plane's normal square to Z, by the one parallel test); then the point stays on Z 0.
        const double zs = SpindleLineMeetsPlane(nx, ny, nz) ? Div(-(xs * nx + d + ys * ny), nz) : 0.0;
        P(spindle, kZ) = zs;
        // 3.2 Spindle length: from the spindle point out to the wheel's centre plane, which passes
        //     through the contact at the half track, leaning by the camber.
        double T = Checked(tables.HalfTrack(side) - zs);
        if (pass == 1) sinCamber = Sin(camber);
        T = Checked(T + sinCamber * ys);
        // 3.3
        const double shortest = kMinSpindleLength * prefs_->LengthFactor;
        if (Abs(T) < shortest) T = T >= 0 ? shortest : -shortest;
        SpindleLength(side) = T;
        // 3.4 Wheel centre along the spindle axis.
        if (pass == 1) sinToe = Sin(toe);
        const double xc = Checked(xs + T * sinToe);
        const double yc = Checked(ys - T * sinCamber);
        if (pass == 1) {
            cosCamber = Cos(camber);
            cosToe = Cos(toe);
        }
        const double zc = Checked(zs + T * cosCamber * cosToe);
        P(wheelCentre, kX) = xc;
        P(wheelCentre, kY) = yc;
        P(wheelCentre, kZ) = zc;
        // 3.5 Move the spindle point so that the second pass brings the wheel centre near X = 0 and
        //     the tire radius.
        if (pass == 1) {
            P(spindle, kX) = -xc;
            P(spindle, kY) = Checked(ys - (yc - ys));
        }
    }

    // 4. Distances that carry the two wheel points rigidly with the knuckle.
    for (const double k : {first, second, third}) {
        SpindleEndDistSq(k) = PointDistanceSquared(k, static_cast<double>(spindle));
        WheelCentreDistSq(k) = PointDistanceSquared(k, static_cast<double>(wheelCentre));
    }
}

void Kernel::ComputeToeAngle(double first, double second, double third, int movedWheelCentre, int movedSpindle,
                             int staticWheelCentre, int staticSpindle, double& camber, double& toe, int side) {
    const PointTable& P = tables_->PointXYZ;
    const PointTables& tables = *tables_;

    // 1. The moved spindle point and wheel centre, from the distances of the static twins. The
    //    elimination of the three knuckle points is worked out for the spindle point and, where
    //    that location runs in plain arithmetic, taken as it stands for the wheel centre.
    const double knuckle[3] = {first, second, third};
    const int spindleOffset = movedSpindle - staticSpindle;
    const double spindleDistSq[3] = {SpindleEndDistSq(first - spindleOffset), SpindleEndDistSq(second - spindleOffset),
                                     SpindleEndDistSq(third - spindleOffset)};
    bool knuckleTaken = LocateWithoutSideTest(knuckle, spindleDistSq, staticSpindle, movedSpindle, false);
    const int centreOffset = movedWheelCentre - staticWheelCentre;
    auto locateWheelCentre = [&] {
        const double centreDistSq[3] = {WheelCentreDistSq(first - centreOffset),
                                        WheelCentreDistSq(second - centreOffset),
                                        WheelCentreDistSq(third - centreOffset)};
        knuckleTaken = LocateWithoutSideTest(knuckle, centreDistSq, staticWheelCentre, movedWheelCentre, knuckleTaken);
    };
    locateWheelCentre();

    // 2. Camber from the height difference along the spindle.
    auto movedCamber = [&] {
        return ArcSin(Div(P(movedSpindle, kY) - P(movedWheelCentre, kY), SpindleLength(side))) * kDegreesPerRadian;
    };
    double c = movedCamber();

    // 3. A camber far from the static one means the mirror-image root: take the other one.
    RootFlipFlag = 0;
    if (Abs(c - tables.Camber(side)) > kCamberFlipLimit) {
        RootFlipFlag = 1;
        locateWheelCentre();
        RootFlipFlag = 0;
        c = movedCamber();
    }
    camber = c;

    // 4. Toe from the fore-and-aft difference along the spindle.
    toe = ArcSin(Div(P(movedWheelCentre, kX) - P(movedSpindle, kX), SpindleLength(side))) * kDegreesPerRadian;

    // 5. The scrub term always reads points 48 and 29.
    ScrubTerm(side) = Checked(P(48, kZ) - Sin(c / kDegreesPerRadian) * P(29, kY) - RunAxleDiff(side));
}

}  // namespace kv
