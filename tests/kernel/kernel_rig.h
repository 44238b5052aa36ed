/*
 * Builds a kernel over point tables, a session and preferences that the rig owns, then fills them
 * from a point fixture so tests can drive the kernel directly. Load copies the fixture's three
 * point tables and static table wholesale, but copies scalar and per-side values only where the
 * fixture has them. FaultOf and PrintTo let tests check raised fault numbers and print points
 * readably.
 */
#pragma once
// A kernel with its own point tables and run values, filled from a point fixture, for the tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "kernel/kernel.h"
#include "platform/run_fault.h"
#include "point_fixture.h"

namespace kv::test {

struct KernelRig {
    PointTables points;
    Session session;
    UserPreferences prefs;
    // Members are constructed in declaration order, so the tables, session and preferences already
    // exist when the kernel is built from them; declaring the kernel above them would hand it
    // unconstructed objects.
    Kernel kernel{points, session, prefs};
    // These are references into points, so assigning through them in Load overwrites the rig's own
    // tables.
    PointTable& PointXYZ = points.PointXYZ;
    PointTable& RightPointXYZ = points.RightPointXYZ;
    PointTable& LeftPointXYZ = points.LeftPointXYZ;

    KernelRig() = default;
    explicit KernelRig(const std::string& fixturePath) { Load(LoadPointFixture(fixturePath)); }
    // The kernel points at this rig's own tables.
    KernelRig(const KernelRig&) = delete;
    KernelRig& operator=(const KernelRig&) = delete;

    // Tables and the values the fixture names (per-side values under index 1 and 2).
    void Load(const PointFixture& f) {
        PointXYZ = f.PointXYZ;
        RightPointXYZ = f.RightPointXYZ;
        LeftPointXYZ = f.LeftPointXYZ;
        points.StaticPointXYZ = f.StaticPointXYZ;
        // Values the fixture lacks for a side keep whatever the tables already held.
        for (int side = 1; side <= 2; ++side) {
            auto side_value = [&](const char* name, SideValues& into) {
                if (f.Has(name, side)) into(side) = f.Value(name, side);
            };
            side_value("HalfTrack", points.HalfTrack);
            side_value("TireDiameter", points.TireDiameter);
            side_value("Camber", points.Camber);
            side_value("StaticToe", points.StaticToe);
            // This value goes to the kernel, not the point tables.
            side_value("RunAxleDiff", kernel.RunAxleDiff);
            if (f.Has("WheelCentres", side)) {
                const auto& c = f.Values("WheelCentres", side);
                // Columns 1 to 3 take c[0] to c[2]; at() throws std::out_of_range if the fixture
                // lists fewer than three values.
                for (int col = 1; col <= 3; ++col) points.WheelCentres(side, col) = c.at(col - 1);
            }
        }
        // The cast truncates toward zero: 3.0 gives 3, 2.9 gives 2.
        auto whole = [&](const char* name) { return static_cast<std::int16_t>(f.Value(name)); };
        if (f.Has("Dive")) points.Dive = f.Value("Dive");
        if (f.Has("SuspensionType")) session.SuspensionType = whole("SuspensionType");
        if (f.Has("SuspensionSubType")) session.SuspensionSubType = whole("SuspensionSubType");
        if (f.Has("ViewFromFront")) prefs.ViewFromFront = whole("ViewFromFront");
    }

    void Set(int p, double x, double y, double z) {
        PointXYZ(p, kX) = x;
        PointXYZ(p, kY) = y;
        PointXYZ(p, kZ) = z;
    }
    XYZ At(int p) const { return {PointXYZ(p, kX), PointXYZ(p, kY), PointXYZ(p, kZ)}; }
};

inline XYZ RowOf(const PointTable& t, int p) { return {t(p, kX), t(p, kY), t(p, kZ)}; }

// The error number of the RunFault that f raises, or 0.
template <class F>
int FaultOf(F&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    // Also 0 when f returns normally; exceptions other than RunFault propagate.
    return 0;
}

}  // namespace kv::test

namespace kv {
// Defined in namespace kv so gtest finds it by argument-dependent lookup when printing an XYZ.
inline void PrintTo(const XYZ& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ", " << p.Z << ")"; }
}  // namespace kv
