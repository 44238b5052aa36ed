#pragma once
// What a side's set-up measures on its static points, kept from the last time the same static
// points were measured.
//
// The set-up of a side (side_setup.cpp) runs for both passes of every motion step, and every run
// of a batch starts from the same static points, yet its measurements depend on nothing but those
// points, the side's tire, camber, toe and half track, the suspension type and the end's mount
// flags. The memo keeps those inputs bit for bit with the values the measurements left; a set-up
// whose inputs are the same to the last bit writes the kept values instead of measuring again.
// A measurement that failed is never kept, so a kept set-up is one that ran without a fault.

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/side_references.h"

namespace kv {

struct SideStaticMemo {
    // The rows of the working table that the set-up copies from the side's static points (1 to 26
    // but 24, the travel-sensor mounts 53 and 54 and the bell-crank points 56 to 59), whole rows.
    static constexpr int kKeyRowCount = 31;

    bool valid = false;
    // Counts the times the memo was kept anew: a later step can tell that the static points it
    // finds are those of the memo it kept something for.
    std::uint64_t generation = 0;

    // ---- The inputs
    int type = 0;
    std::int16_t springKind = 0, shockUsed = 0, rollBarUsed = 0, travelSensorUsed = 0;
    // The side's tire diameter, camber, static toe and half track.
    std::array<double, 4> scalars{};
    std::array<unsigned char, kKeyRowCount * 4 * sizeof(double)> points{};

    // ---- The values the set-up left
    // Side references of the arm mounts and the strut bottom.
    SideReferences refs;
    // Wheel centre 28 and spindle point 29 (X, Y, Z); the spindle length; the squared distances of
    // the knuckle points 21, 22 and 23 from the spindle point and from the wheel centre.
    std::array<double, 3> wheelCentre{}, spindle{};
    double spindleLength = 0;
    std::array<double, 3> spindleEndDistSq{}, wheelCentreDistSq{};
    double runAxleDiff = 0;
    // Links 1 to 8 and the ground link 23 before its correction.
    std::array<double, 9> links{};
    double groundLinkSq = 0;
    double strutCosineA = 0, strutCosineB = 0;
    // Bell-crank links 50 to 55.
    std::array<double, 6> crankLinks{};
    double springLength = 0, shockLength = 0, sensorLength = 0;
    double springAngleSide = 0, springAngleFront = 0;
    // Mount links 10 to 15, 25 to 27 and 45 to 47.
    std::array<double, 12> mountLinks{};

    // ---- The chassis motion of these static points (rack steering or none), by its motion
    struct Motion {
        bool valid = false;
        std::uint64_t generation = 0;
        // Dive, roll, steer, the roll axis height and the rack's direction, bit for bit.
        std::array<std::uint64_t, 7> key{};
        // The points it moved and where it left them (X, Y, Z).
        int count = 0;
        std::array<int, 24> points{};
        std::array<std::array<double, 3>, 24> moved{};
    } motion;

    // ---- The static caster, trail, kingpin inclination and scrub radius (each none where it has
    // no figure), by the lower ball joint, the top of the steering axis, the upper ball joint (the
    // strut's bottom) and the half track they were worked out from
    struct StaticReferences {
        bool valid = false;
        std::array<std::uint64_t, 10> key{};
        std::optional<double> caster, trail, kingpin, scrub;
    } staticReferences;
};

// One memo for each side of each end.
using SideStaticMemos = std::array<SideStaticMemo, 4>;

// What the link-length rows of an independent suspension last showed on the main window's grid,
// and the grid's revision when the run left them. While the grid has not changed since, a side
// whose lengths are the same to the last bit shows them already: its cells need not be written
// again (a batch run shows the same static lengths run after run).
struct LinkRowsMemo {
    bool valid = false;
    std::uint64_t revision = 0;
    struct Side {
        bool valid = false;
        int column = 0;
        std::array<std::uint64_t, 8> lengths{};
    };
    // Element 0 for the right side, 1 for the left.
    std::array<Side, 2> sides{};
};

}  // namespace kv
