#pragma once
// The "Springs:" spec of an end (the index of the item chosen in its list) and which of its items
// each suspension type can hold: the one rule by which the Vehicle Specs window offers its springs
// list, the grid shows the bell crank's rows, a file is opened and the run works the spring. An
// item the type cannot hold is read as a coil spring with a separate shock, the choice every type
// holds.
//
// - A push rod's bell crank is worked only on an independent end whose row titles name it: the
//   double A-arm, the trailing arm and the independent rear. A strut takes no rocker-arm springs,
//   and a solid axle's rows and run carry no bell crank.
// - A pull rod mounts on an upper arm: only the double A-arm and the independent rear have one.

#include <optional>

#include "model/spec_tables.h"
#include "model/suspension_type.h"

namespace kv {

// The items of the springs list, in its order.
inline constexpr int kSpringsCoilAndShock = 0;  // "Coil Spring & Separate Shock"
inline constexpr int kSpringsCoilOver = 1;      // "Coil-Over Shock"
inline constexpr int kSpringsPushRod = 2;       // "Push Rod & Bell Crank"
inline constexpr int kSpringsPullRod = 3;       // "Pull Rod & Bell Crank"

// The last springs item an end of `type` can hold: its list offers the items from the first to
// this one. An end with no type chosen (any number outside 0 to 9) is offered every item.
constexpr int LastSpringsItem(int type) {
    switch (type) {
        case kTypeDoubleArm:
        case kTypeIndependentRear: return kSpringsPullRod;
        case kTypeTrailingArm: return kSpringsPushRod;
        case kTypeStrut: return kSpringsCoilOver;
        default: return IsSolidAxle(type) ? kSpringsCoilOver : kSpringsPullRod;
    }
}

// Whether an end of `type` can hold the springs spec that reads `springs` (a number; below the
// first item, none chosen, counts as held).
constexpr bool HoldsSprings(int type, double springs) { return !(springs > LastSpringsItem(type)); }

// The springs item an end of `type` whose spec reads `springs` works with: that item when the type
// holds it, else a coil spring with a separate shock.
constexpr double HeldSprings(int type, double springs) {
    return HoldsSprings(type, springs) ? springs : kSpringsCoilAndShock;
}

// Whether such an end has a bell crank: its rows are shown, typed and worked.
constexpr bool HasBellCrank(int type, double springs) {
    const double held = HeldSprings(type, springs);
    return held == kSpringsPushRod || held == kSpringsPullRod;
}

// The suspension type of end `end` of `specs` (-1 for none chosen, or a number beyond the types)
// and the Val of its springs spec.
int EndSuspensionType(const Specs& specs, int end);
double EndSpringsSpec(const Specs& specs, int end);

// End `end`'s springs as its type holds them: a springs spec the type cannot hold is written as a
// coil spring with a separate shock. Returns the springs item the spec held then; none when the
// type held it.
std::optional<double> HoldEndSprings(Specs& specs, int end);

// The point-spec rows of a bell crank: its pivot axis (20 and 21), its spring end (22) and its rod
// end (23).
inline constexpr int kFirstBellCrankRow = 20;
inline constexpr int kLastBellCrankRow = 23;

}  // namespace kv
