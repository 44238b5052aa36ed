#pragma once
// On which side of what carries it each point lies that the moved side places by a side test,
// measured on the side's static points in its set-up.

namespace kv {

struct SideReferences {
    // The arm mounts 8, 9, 25 and 54: the X component of the plane-intersection direction of their
    // arm, the spring's own or the lower one (MeasureSideReferences).
    double SpringMount = 0.0;
    double ShockMount = 0.0;
    double BarMount = 0.0;
    double SensorMount = 0.0;
    // A strut's bottom 23: its side of the plane through the strut top 4, the lower ball joint 21 and
    // the outer tie-rod point 22 (SideOfCentres). The knuckle carries the strut, so the moved strut
    // bottom keeps that side however near the plane it stands.
    double StrutBottom = 0.0;
};

}  // namespace kv
