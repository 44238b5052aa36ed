#pragma once
// The linkage views drawn from point fixtures (tests/fixtures/drawing/<name>.txt) as the analysis
// run draws them: the set-up call of the view, then the left-side call and the right-side call, each
// with that side's working table in PointXYZ. Shared by the golden display-list tests and the
// offscreen renders of test_qt.
//
// Fixture names beyond the kernel fixture format's tables:
//   point n: X Y Z          the working table of the right-side call
//   leftpoint n: X Y Z      the working table of the left-side call where it differs (other rows
//                           as in the right call: the solid axle's link set is the same for both)
//   SuspensionType, SuspensionSubType, SolveRearFlag, Dive, DrawAxleValue
//   Roll: degrees           the run's roll; each call gets (2 side - 3) roll / 57.295827908797776
//   TireDiameter s, HalfTrack s, TireWidth s, WheelCentres s: X Y Z   per side (1 right, 2 left)
//   InstantCentres s: X Y Z, AxleLinkPoints: X Y Z, AxleLinkLineC: X Y Z   the kernel's values

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/suspension_drawing.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/picture_box.h"
#include "point_fixture.h"

namespace kv::test {

// What the end's specs and the preferences add to a fixture.
struct LinkageViewCase {
    std::string fixture;  // file name under tests/fixtures/drawing, without ".txt"
    std::string variant;  // names the golden: <fixture>.<variant>.txt
    std::int16_t centerLinkSteering = 0;
    std::int16_t travelSensor = 0;
    std::int16_t rollBar = 0;
    std::int16_t extensionLines = 0;  // the preference "Draw Front View Extension Lines"
    int rearEnd = -1;                 // 0 or 1 overrides the fixture's SolveRearFlag
    int subType = -1;                 // 0 or more overrides the fixture's SuspensionSubType
    std::int16_t viewFromFront = 1;
    bool metric = false;  // LengthFactor 2.54

    std::string Name() const { return fixture + "." + variant; }
};

// Every flag off, or every flag on.
inline LinkageViewCase Bare(std::string fixture) { return {std::move(fixture), "bare"}; }
inline LinkageViewCase Full(std::string fixture) { return {std::move(fixture), "full", 1, 1, 1, 1}; }

// The cases with golden display lists: each suspension type with its flags off and on, and the
// cases that decide a visible difference on their own.
inline std::vector<LinkageViewCase> LinkageViewCases() {
    std::vector<LinkageViewCase> cases;
    for (const char* f :
         {"double_a_arm", "strut", "trailing_arm", "independent_rear", "four_link", "three_link_right_upper_sub0",
          "three_link_right_upper_sub1", "three_link_right_upper_sub2", "three_link_left_upper_sub0",
          "three_link_left_upper_sub1", "three_link_left_upper_sub2", "four_link_wide"}) {
        cases.push_back(Bare(f));
        cases.push_back(Full(f));
    }
    // Types 5 to 7 keep their lateral bar with a Watts-link sub-type; the front view draws no Watts
    // link for them, the side and top views do.
    LinkageViewCase watts = Bare("four_link_wide");
    watts.variant = "watts";
    watts.subType = 2;
    cases.push_back(watts);
    // A rear end draws neither the centre link nor the rack, whatever its steering spec.
    LinkageViewCase rear = Bare("double_a_arm");
    rear.variant = "rear";
    rear.centerLinkSteering = 1;
    rear.rearEnd = 1;
    cases.push_back(rear);
    // Seen from the rear: the set-up mirrors the front and top views, the top view's arrow turns.
    LinkageViewCase fromRear = Full("double_a_arm");
    fromRear.variant = "from_rear";
    fromRear.centerLinkSteering = 0;
    fromRear.viewFromFront = 0;
    cases.push_back(fromRear);
    // Metric units: circle radii 0.508 and 1.524.
    LinkageViewCase metric = Full("strut");
    metric.variant = "metric";
    metric.centerLinkSteering = 0;
    metric.metric = true;
    cases.push_back(metric);
    return cases;
}

inline PointFixture LoadLinkageFixture(const std::string& name) { return LoadPointFixture("drawing/" + name + ".txt"); }

// Puts a fixture and a case into the model and the kernel (everything but PointXYZ).
inline void ApplyLinkageFixture(const PointFixture& f, const LinkageViewCase& c, Model& model, Kernel& kernel) {
    auto value = [&](const char* name, int index = 0, double otherwise = 0) {
        return f.Has(name, index) ? f.Value(name, index) : otherwise;
    };
    auto xyz = [&](const char* name, int index = 0) {
        if (!f.Has(name, index)) return XYZ{};
        const auto& v = f.Values(name, index);
        return XYZ{v.at(0), v.at(1), v.at(2)};
    };
    model.session.SuspensionType = static_cast<std::int16_t>(value("SuspensionType"));
    model.session.SuspensionSubType =
        static_cast<std::int16_t>(c.subType >= 0 ? c.subType : value("SuspensionSubType"));
    PointTables& p = model.points;
    p.SolveRearFlag = static_cast<std::int16_t>(c.rearEnd >= 0 ? c.rearEnd : value("SolveRearFlag"));
    p.RightPointXYZ = f.RightPointXYZ;
    p.LeftPointXYZ = f.LeftPointXYZ;
    p.Dive = value("Dive");
    p.DrawAxleValue = value("DrawAxleValue");
    for (int s = 1; s <= 2; ++s) {
        p.TireDiameter[s] = value("TireDiameter", s);
        p.HalfTrack[s] = value("HalfTrack", s);
        const XYZ w = xyz("WheelCentres", s);
        p.WheelCentres(s, kX) = w.X;
        p.WheelCentres(s, kY) = w.Y;
        p.WheelCentres(s, kZ) = w.Z;
        kernel.InstantCentres[s] = xyz("InstantCentres", s);
    }
    kernel.AxleLinkPoints = xyz("AxleLinkPoints");
    kernel.AxleLinkLineC = xyz("AxleLinkLineC");
    model.prefs.Preferences[7] = c.extensionLines;
    model.prefs.ViewFromFront = c.viewFromFront;
    model.prefs.LengthFactor = c.metric ? 2.54 : 1.0;
}

// The working table of one side's call.
inline PointTable WorkingTable(const PointFixture& f, std::int16_t side) {
    PointTable table = f.PointXYZ;
    if (side == kLeftSide) {
        const auto it = f.values.find("leftpoint");
        if (it != f.values.end()) {
            for (const auto& [n, v] : it->second) {
                table(n, kX) = v.at(0);
                table(n, kY) = v.at(1);
                table(n, kZ) = v.at(2);
            }
        }
    }
    return table;
}

// Where each call's figures start in the picture's display list.
struct LinkageViewDrawn {
    std::size_t leftFrom = 0;
    std::size_t rightFrom = 0;
    std::size_t rightTo = 0;
};

// Draws one view: the set-up call, the left-side and right-side calls and, with `chassisCall`, the
// chassis call over them.
inline LinkageViewDrawn DrawLinkageView(const PointFixture& f, const LinkageViewCase& c, std::int16_t view,
                                        Model& model, Kernel& kernel, SuspensionDrawing& drawing,
                                        const PictureBox& picture, bool chassisCall = false) {
    ApplyLinkageFixture(f, c, model, kernel);
    model.session.ViewMode = view;
    const PointTables& p = model.points;
    auto setup = [&](std::int16_t mode) {
        drawing.SetupViewAndDrawChassis(
            mode, p.HalfTrack[2], f.Has("TireWidth", 2) ? f.Value("TireWidth", 2) : 0, p.TireDiameter[2],
            p.HalfTrack[1], f.Has("TireWidth", 1) ? f.Value("TireWidth", 1) : 0, p.TireDiameter[1], 0, 0, 0);
    };
    setup(1);
    LinkageViewDrawn drawn;
    double lowerX = 0, lowerY = 0, upperX = 0, upperY = 0, rightColour = 0, leftColour = 0;
    std::int16_t rightSign = 0, columnX = 0, columnY = 0;
    const double roll = f.Has("Roll") ? f.Value("Roll") : 0;
    for (std::int16_t side : {kLeftSide, kRightSide}) {
        (side == kLeftSide ? drawn.leftFrom : drawn.rightFrom) = picture.Drawing().Ops().size();
        model.points.PointXYZ = WorkingTable(f, side);
        drawing.DrawSuspensionView(side, 9, 12, lowerX, lowerY, upperX, upperY, rightColour, leftColour, rightSign,
                                   c.centerLinkSteering, c.travelSensor, c.rollBar, columnX, columnY,
                                   (2 * side - 3) * roll / 57.295827908797776);
        // Every call leaves the picture at width 1 and solid style.
        EXPECT_EQ(picture.DrawWidth, 1) << c.Name() << " view " << view << " side " << side;
        EXPECT_EQ(picture.DrawStyle, 0) << c.Name() << " view " << view << " side " << side;
    }
    drawn.rightTo = picture.Drawing().Ops().size();
    if (chassisCall) setup(0);
    return drawn;
}

}  // namespace kv::test
