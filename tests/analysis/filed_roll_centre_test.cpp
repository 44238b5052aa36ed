// The static roll centre that a solid-axle end files for itself, and for the other end when it is
// the reference end: the one the run computed, at the first run on a fresh model and at later runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "drawing/drawing_services.h"
#include "example_model_rig.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

struct Rig : ExampleModelRig {
    explicit Rig(const std::string& name) { Open(name); }
    int Type(std::int16_t end) { return CInt(Val(EndSpec(end, 16))); }
    void Interactive() {
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    // The static roll centre of a batch run without motion (height, lateral).
    std::pair<double, double> BatchStatic() {
        model.sweep.HoldValues[0] = -999;
        model.sweep.HoldValues[1] = -999;
        model.sweep.SweepValues[0] = 0;
        model.sweep.SweepValues[1] = 0;
        std::int16_t mode = 1, first = 1, second = 0, job = 0, reference = 0;
        analysis.CalculateSuspension(mode, first, second, job, reference);
        return {kernel.RollCenterB.value(), kernel.RollCenterA.value()};
    }
    // Raises both ends of the lateral link (point spec row 6) of an end.
    void RaiseLateralLink(std::int16_t end, double by) {
        for (int col : {1, 4}) {
            std::string& cell = model.specs.PointSpecText(end, 6, col);
            cell = Str(Val(cell) + by);
        }
    }
};

// The shipped four-link rear with a Panhard bar (type 5); the rear end is end 1.
constexpr char kPanhardRear[] = "Four-Link Rear";
constexpr std::int16_t kRear = 1;
constexpr std::int16_t kFront = 0;

TEST(FiledRollCentre, LateralLinkAxleFilesTheStaticRollCentreItComputed) {
    Rig rig(kPanhardRear);
    ASSERT_EQ(rig.Type(kRear), 5);
    // An independent figure: the static roll centre of a batch run, which never runs as a gain pass.
    Rig batch(kPanhardRear);
    batch.ShowEnd(kRear);
    const auto [height, lateral] = batch.BatchStatic();
    ASSERT_GT(height, 5);

    rig.EndSpec(kFront, 27) = "1";  // the rear end only
    rig.ShowEnd(kRear);
    rig.Interactive();
    ASSERT_EQ(rig.model.points.SolveStatus, 0);
    EXPECT_DOUBLE_EQ(rig.model.points.RearRollCenterHeight.value(), height);
    EXPECT_DOUBLE_EQ(rig.model.points.RearRollCenterLateral.value(), lateral);
    EXPECT_DOUBLE_EQ(rig.kernel.RollCenterB.value(), height);

    // A second run after the lateral link was raised 1 in files the new static roll centre.
    rig.RaiseLateralLink(kRear, 1);
    batch.RaiseLateralLink(kRear, 1);
    const auto [raised, raisedLateral] = batch.BatchStatic();
    EXPECT_NEAR(raised, height + 1, 0.2);
    rig.Interactive();
    EXPECT_DOUBLE_EQ(rig.model.points.RearRollCenterHeight.value(), raised);
    EXPECT_DOUBLE_EQ(rig.model.points.RearRollCenterLateral.value(), raisedLateral);
}

// With both ends to analyse and the front shown, the rear (whose results are not yet filed) is
// solved first as the reference end and files its static roll centre.
TEST(FiledRollCentre, ReferenceEndFilesItsStaticRollCentre) {
    Rig batch(kPanhardRear);
    batch.ShowEnd(kRear);
    const auto [height, lateral] = batch.BatchStatic();

    Rig rig(kPanhardRear);
    rig.EndSpec(kFront, 27) = "2";
    rig.ShowEnd(kFront);
    rig.Interactive();
    ASSERT_EQ(rig.model.points.SolveStatus, 0);
    EXPECT_NE(rig.model.points.EndReferenceRear, 0);
    EXPECT_DOUBLE_EQ(rig.model.points.RearRollCenterHeight.value(), height);
    EXPECT_DOUBLE_EQ(rig.model.points.RearRollCenterLateral.value(), lateral);
}

}  // namespace
}  // namespace kv::test
