// A side whose spring mounts are not entered (an import leaves them empty) has no spring: its
// spring length and angle rows, its motion ratio and wheel rate stay empty on the main screen, and
// its spring channels of a batch run hold no value, while the other side shows its spring as usual.
// The same holds for a shock of its own and for a travel sensor.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "example_model_rig.h"
#include "model/mount_pairs.h"

namespace kv::test {
namespace {

struct SpringRig : ExampleModelRig {
    SpringRig() {
        EXPECT_TRUE(Open("Double A-Arm Front"));
        ShowEnd(kFrontEnd);
        model.prefs.ViewFromFront = 1;  // the right side in columns 2 to 4, the left in 6 to 8
        frmMain.Grid1.Rows = 70;
        frmMain.Grid1.Cols = 9;
    }
    void Interactive() {
        frmMain.Check3D1.Value = 1;  // Dynamic, at zero motion
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    void Batch(double dive) {
        model.sweep.SweepValues[0] = dive;
        model.sweep.SweepValues[1] = 0;
        std::int16_t mode = 1, first = 1, second = 0, job = 0, reference = 0;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    std::string Cell(int row, int col) { return frmMain.Grid1.TextMatrix(row, col); }
};

constexpr int kRowSpringLength = 28;
constexpr int kRowSpringAngleFront = 29;
constexpr int kRowSpringAngleSide = 30;
constexpr int kRowWheelRate = 31;
constexpr int kRowMotionRatio = 32;
constexpr int kSpringChannels[] = {11, 12, 13};  // spring angle front, side, spring motion ratio
constexpr int kRowShockLength = 29;              // with the length rows chosen
constexpr int kRowSensorLength = 30;
constexpr int kShockRatioChannel = 14;
constexpr int kSensorRatioChannel = 16;

TEST(SpringMounts, ASideWithoutItsMountsShowsNoSpring) {
    struct Case {
        const char* what;
        int row;
        int column;
        int bare;  // the side left without its spring
    };
    const Case cases[] = {
        {"right frame mount", kSpringMountRow, 0, kRightSide},
        {"right arm mount", kSpringMountRow + 1, 2, kRightSide},
        {"left frame mount", kSpringMountRow, 4, kLeftSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpringRig rig;
        ASSERT_TRUE(SpringMountsEntered(rig.model.specs, kFrontEnd, kRightSide));
        ASSERT_TRUE(SpringMountsEntered(rig.model.specs, kFrontEnd, kLeftSide));
        rig.model.specs.PointSpecText(kFrontEnd, c.row, c.column) = "";
        const int whole = c.bare == kRightSide ? kLeftSide : kRightSide;
        EXPECT_FALSE(SpringMountsEntered(rig.model.specs, kFrontEnd, c.bare));
        EXPECT_TRUE(SpringMountsEntered(rig.model.specs, kFrontEnd, whole));

        rig.Interactive();
        const int bareCol = c.bare == kRightSide ? 2 : 6;
        const int wholeCol = c.bare == kRightSide ? 6 : 2;
        for (int row : {kRowSpringLength, kRowSpringAngleFront, kRowSpringAngleSide}) {
            SCOPED_TRACE("row " + std::to_string(row));
            for (int k = 0; k < 3; ++k) EXPECT_EQ(rig.Cell(row, bareCol + k), "") << "column " << bareCol + k;
            // The side with its spring: at zero motion the dynamic value is the static one.
            EXPECT_NE(rig.Cell(row, wholeCol), "");
            EXPECT_EQ(rig.Cell(row, wholeCol + 1), rig.Cell(row, wholeCol));
            EXPECT_EQ(Val(rig.Cell(row, wholeCol + 2)), 0.0);
        }
        // No spring ratio and so no wheel rate on the bare side; the other side keeps both.
        EXPECT_EQ(rig.Cell(kRowMotionRatio, bareCol), "");
        EXPECT_EQ(rig.Cell(kRowWheelRate, bareCol + 1), "");
        EXPECT_NE(rig.Cell(kRowMotionRatio, wholeCol), "");
        EXPECT_NE(rig.Cell(kRowWheelRate, wholeCol + 1), "");

        rig.Batch(1.0);
        for (int channel : kSpringChannels) {
            EXPECT_EQ(rig.model.sweep.SolverResults(c.bare - 1, channel), ResultCell::NoPart())
                << "channel " << channel;
            EXPECT_TRUE(rig.model.sweep.SolverResults(whole - 1, channel).HasFigure()) << "channel " << channel;
        }
    }
}

TEST(SpringMounts, ASideWithoutItsShockOrSensorMountsShowsNoneOfIt) {
    SpringRig rig;
    Specs& specs = rig.model.specs;
    const int block = specs.SpecSectionStart[2];
    specs.SpecText[block + 4] = "0";      // no springs: a shock of its own
    specs.SpecText[block + 10] = "1";     // a travel sensor
    rig.model.prefs.Preferences[25] = 1;  // rows 29 and 30 show the shock's and the sensor's lengths
    const auto both = [&](int row, double rOut, double rHeight, double rDepth) {
        for (int c = 0; c < 6; ++c) {
            const double v[3] = {rOut, rHeight, rDepth};
            specs.PointSpecText(kFrontEnd, row, c) = NumText(v[c % 3]);
        }
    };
    both(kShockMountRow, 19.3, 18.5, -0.5);
    both(kShockMountRow + 1, 21.2, 5.4, -0.5);
    both(kTravelSensorMountRow, 18, 17, 1);
    both(kTravelSensorMountRow + 1, 20, 6, 1);
    // The left side's shock and the right side's sensor lose a mount.
    specs.PointSpecText(kFrontEnd, kShockMountRow + 1, 4) = "";
    specs.PointSpecText(kFrontEnd, kTravelSensorMountRow, 0) = "";
    EXPECT_TRUE(ShockMountsEntered(specs, kFrontEnd, kRightSide));
    EXPECT_FALSE(ShockMountsEntered(specs, kFrontEnd, kLeftSide));
    EXPECT_FALSE(TravelSensorMountsEntered(specs, kFrontEnd, kRightSide));
    EXPECT_TRUE(TravelSensorMountsEntered(specs, kFrontEnd, kLeftSide));

    rig.Interactive();
    constexpr int kRight = 2, kLeft = 6;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rig.Cell(kRowShockLength, kLeft + k), "") << k;
        EXPECT_EQ(rig.Cell(kRowSensorLength, kRight + k), "") << k;
    }
    // The shock's own length, from its two mounts: hypot(21.2 - 19.3, 5.4 - 18.5).
    EXPECT_EQ(rig.Cell(kRowShockLength, kRight), "13.24");
    EXPECT_EQ(rig.Cell(kRowSensorLength, kLeft), "11.18");  // hypot(2, 11)
    // The motion ratios' shock column.
    EXPECT_EQ(rig.Cell(kRowMotionRatio, kLeft + 1), "");
    EXPECT_NE(rig.Cell(kRowMotionRatio, kRight + 1), "");

    rig.Batch(1.0);
    EXPECT_EQ(rig.model.sweep.SolverResults(kLeftSide - 1, kShockRatioChannel), ResultCell::NoPart());
    EXPECT_TRUE(rig.model.sweep.SolverResults(kRightSide - 1, kShockRatioChannel).HasFigure());
    EXPECT_EQ(rig.model.sweep.SolverResults(kRightSide - 1, kSensorRatioChannel), ResultCell::NoPart());
    EXPECT_TRUE(rig.model.sweep.SolverResults(kLeftSide - 1, kSensorRatioChannel).HasFigure());
}

}  // namespace
}  // namespace kv::test
