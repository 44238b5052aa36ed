// The axle-housing outline: the shipped outline file, loading, placement at the wheel centres,
// turning, and the cases in which the housing is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing_rig.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv::test {
namespace {

std::vector<std::string> FileLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

TEST(AxleHousingFile, SixtyTabSeparatedLinesInInches) {
    const auto lines = FileLines(fs::path(KV_DATA_DIR) / "text" / "axlehous.txt");
    ASSERT_EQ(lines.size(), 60u);
    for (const std::string& line : lines) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << line;
        // Each side of the tab a whole number text (CDbl refuses anything else).
        EXPECT_NO_THROW(CDbl(line.substr(0, tab))) << line;
        EXPECT_NO_THROW(CDbl(line.substr(tab + 1))) << line;
    }
    // A first x of 0 would read as "not loaded" and reload the file at every drawing.
    EXPECT_NE(CDbl(lines[0].substr(0, lines[0].find('\t'))), 0);
}

class AxleHousingTest : public ::testing::Test {
  protected:
    DrawingRig rig;

    void SetUp() override {
        rig.session().SuspensionType = 2;
        rig.session().ViewMode = kViewFront;
        rig.Setup(1, 30, 8, 25);
        rig.pic.Cls();
    }
    const HousingOutline& outline() const { return rig.drawing.Outline(); }
};

TEST_F(AxleHousingTest, LoadsTheShippedOutlineTimesTheLengthFactor) {
    const auto lines = FileLines(fs::path(KV_DATA_DIR) / "text" / "axlehous.txt");
    for (double factor : {1.0, 2.54}) {
        rig.model->prefs.LengthFactor = factor;
        rig.drawing.LoadAxleHousingOutline();
        for (int k = 0; k < 60; ++k) {
            const std::size_t tab = lines[k].find('\t');
            EXPECT_DOUBLE_EQ(outline().HousingOutlineX[k], factor * CDbl(lines[k].substr(0, tab))) << k;
            EXPECT_DOUBLE_EQ(outline().HousingOutlineY[k], factor * CDbl(lines[k].substr(tab + 1))) << k;
        }
    }
}

TEST_F(AxleHousingTest, FrontViewReachesTheWheelCentres) {
    // Wheel centres 28 to the right and 32 to the left at the same height: centre x0 = 2, level.
    rig.SetWheelCentres(0, 12, 28, 0, 12, 32);
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewFront);
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 16u);  // one run of 16 points: a plotted first point and 15 lines

    const auto& x = outline().HousingOutlineX;
    const auto& y = outline().HousingOutlineY;
    EXPECT_TRUE(IsLine(ops[0], x[25] + 2, y[25] + 12, x[25] + 2, y[25] + 12));
    for (int k = 26; k <= 40; ++k) {
        EXPECT_EQ(ops[k - 25].x2, x[k] + 2) << k;
        EXPECT_EQ(ops[k - 25].y2, y[k] + 12) << k;
        EXPECT_EQ(ops[k - 25].x1, ops[k - 26].x2) << k;  // a polyline
        EXPECT_EQ(ops[k - 25].color, QBColor(0));
    }
    // The tube ends stand at the wheel centres: -ZR on the right, +ZL on the left.
    for (int k : {26, 27}) EXPECT_DOUBLE_EQ(ops[k - 25].x2, -28);
    for (int k : {32, 33}) EXPECT_DOUBLE_EQ(ops[k - 25].x2, 32);
    // The replaced entries stay in the outline until the next drawing.
    EXPECT_DOUBLE_EQ(x[26], -30);
    EXPECT_DOUBLE_EQ(x[33], 30);
}

TEST_F(AxleHousingTest, TopViewPlacesTheOutlineFromTheWheelCentres) {
    rig.session().ViewMode = kViewTop;
    rig.SetWheelCentres(3, 12, 29, 3, 12, 29);
    rig.drawing.DrawAxleHousing(QBColor(7), rig.frm, kViewTop);
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 16u);
    const auto& y = outline().HousingOutlineY;
    EXPECT_TRUE(IsLine(ops[0], -7, y[42] + 3, -7, y[42] + 3));  // centre (0, (XR + XL) / 2)
    for (int k : {43, 44}) EXPECT_DOUBLE_EQ(ops[k - 42].x2, -29);
    for (int k : {49, 50}) EXPECT_DOUBLE_EQ(ops[k - 42].x2, 29);
}

TEST_F(AxleHousingTest, TiltedAxleIsTurnedAboutItsCentre) {
    // The right wheel 2 higher: the line between the wheel centres climbs to the right.
    rig.SetWheelCentres(0, 13, 30, 0, 11, 30);
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewFront);
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 16u);

    const double angle = -std::atan(2.0 / 60.0);
    const auto& x = outline().HousingOutlineX;
    const auto& y = outline().HousingOutlineY;
    for (int k = 25; k <= 40; ++k) {
        // Every point, the replaced ones included, turned about (0, 12) by the angle. The kernel's
        // rotation takes a direction pointing along -x as its arctangent plus 3.14159, so those
        // points turn 2.65E-6 radian further.
        const double px = x[k], py = y[k];
        const double a = px < 0 ? angle + (3.14159 - 3.14159265358979324) : angle;
        const double ex = px * std::cos(a) - py * std::sin(a);
        const double ey = px * std::sin(a) + py * std::cos(a) + 12;
        EXPECT_NEAR(ops[k - 25].x2, ex, 1e-5) << k;
        EXPECT_NEAR(ops[k - 25].y2, ey, 1e-5) << k;
    }
    // The middle of the right tube's end lies on the line from the centre to the right wheel.
    const double mx = (ops[1].x2 + ops[2].x2) / 2, my = (ops[1].y2 + ops[2].y2) / 2 - 12;
    EXPECT_NEAR(std::atan2(my, mx), std::atan2(1.0, -30.0), 5e-6);
    // The kernel's shared points hold the centre and the last point turned.
    EXPECT_EQ(rig.kernel.LineA, (Point2D{0, 12}));
    EXPECT_EQ(rig.kernel.LineB.x, ops[15].x2);
}

TEST_F(AxleHousingTest, TiltBelowAThousandthOfARadianIsNotTurned) {
    rig.SetWheelCentres(0, 12.05, 30, 0, 12, 30);  // 0.05 over 60: 0.00083 radian
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewFront);
    const auto& x = outline().HousingOutlineX;
    const auto& y = outline().HousingOutlineY;
    for (int k = 26; k <= 40; ++k) {
        EXPECT_EQ(rig.Ops()[k - 25].x2, x[k]) << k;
        EXPECT_EQ(rig.Ops()[k - 25].y2, y[k] + 12.025) << k;
    }
}

TEST_F(AxleHousingTest, SideViewDrawsThreeRunsAWhiteDiscAndTheDriveLine) {
    rig.session().ViewMode = kViewSide;
    rig.SetWheelCentres(-2, 12, 30, -4, 14, 30);  // centre (3, 13)
    rig.points().SideInputC = 40;
    rig.SetPoint(rig.points().PointXYZ, 57, 10, 15, 0);
    rig.SetPoint(rig.points().PointXYZ, 58, 50, 18, 0);
    rig.drawing.DrawAxleHousing(QBColor(7), rig.frm, kViewSide);

    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 24u);  // 10 + 8 + 4 points, the disc, the drive line
    const auto& x = outline().HousingOutlineX;
    const auto& y = outline().HousingOutlineY;
    // Each run starts afresh with a plotted point; the runs are not joined.
    int i = 0;
    for (auto [first, last] : {std::pair{0, 9}, std::pair{10, 17}, std::pair{20, 23}}) {
        EXPECT_TRUE(IsLine(ops[i], x[first] + 3, y[first] + 13, x[first] + 3, y[first] + 13)) << first;
        ++i;
        for (int k = first + 1; k <= last; ++k, ++i)
            EXPECT_TRUE(IsLine(ops[i], x[k - 1] + 3, y[k - 1] + 13, x[k] + 3, y[k] + 13)) << k;
    }
    const DrawOp& disc = ops[22];
    EXPECT_EQ(disc.kind, DrawOpKind::Circle);
    EXPECT_EQ(disc.x1, 3);
    EXPECT_EQ(disc.y1, 13);
    EXPECT_EQ(disc.radius, 1.5);
    EXPECT_EQ(disc.color, QBColor(7));
    EXPECT_EQ(disc.fillStyle, kFillSolid);
    EXPECT_EQ(disc.fillColor, QBColor(15));
    EXPECT_TRUE(IsLine(ops[23], -10, 15, -50, 18));
    EXPECT_EQ(ops[23].color, QBColor(7));
    EXPECT_EQ(rig.pic.FillStyle, kFillTransparent);
    EXPECT_EQ(rig.pic.FillColor, QBColor(15));

    // No drive line without a shaft length; a turned axle keeps its disc at the centre.
    rig.pic.Cls();
    rig.points().SideInputC = 0;
    rig.points().SolverValueE = 5.73;
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    ASSERT_EQ(rig.Ops().size(), 23u);
    EXPECT_EQ(rig.Ops()[22].x1, 3);
    EXPECT_EQ(rig.Ops()[22].y1, 13);
    // Turned by 5.73 / 57.3 = 0.1 radian.
    const double a = 0.1;
    EXPECT_NEAR(rig.Ops()[0].x1, x[0] * std::cos(a) - y[0] * std::sin(a) + 3, 1e-5);
    EXPECT_NEAR(rig.Ops()[0].y1, x[0] * std::sin(a) + y[0] * std::cos(a) + 13, 1e-5);
}

// The disc is 1.5 in across the centre in either unit: 3.81 cm in metric.
TEST_F(AxleHousingTest, TheSideViewDiscIsALengthInEitherUnit) {
    rig.session().ViewMode = kViewSide;
    rig.SetWheelCentres(-2, 12, 30, -4, 14, 30);
    for (const auto& [metric, radius] : {std::pair{0, 1.5}, std::pair{1, 3.81}}) {
        rig.model->prefs.Preferences[kPrefMetric] = static_cast<std::int16_t>(metric);
        rig.model->prefs.LengthFactor = metric == 1 ? 2.54 : 1.0;
        rig.pic.Cls();
        rig.drawing.DrawAxleHousing(QBColor(7), rig.frm, kViewSide);
        const auto& ops = rig.Ops();
        const auto disc =
            std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOpKind::Circle; });
        ASSERT_NE(disc, ops.end()) << metric;
        EXPECT_NEAR(disc->radius, radius, 1e-12) << metric;
    }
}

TEST_F(AxleHousingTest, GreyUnderTheLinkageAndBlackOverIt) {
    rig.SetWheelCentres(0, 12, 30, 0, 12, 30);
    rig.Setup(1, 30, 8, 25);
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 2u + 16u);  // ground, centre mark, housing
    EXPECT_EQ(ops[2].color, QBColor(7));
    EXPECT_EQ(ops[17].color, QBColor(7));

    rig.Setup(0, 30, 8, 25);
    ASSERT_GT(ops.size(), 2u + 16u + 16u);
    EXPECT_EQ(ops[18].color, QBColor(0));
    EXPECT_EQ(ops[33].color, QBColor(0));
    // Then the right tire.
    EXPECT_EQ(ops[34].color, QBColor(9));

    // Independent types draw no housing: no black line in either call.
    rig.session().SuspensionType = 0;
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(ops.size(), 2u);
    rig.Setup(0, 30, 8, 25);
    for (const DrawOp& op : ops) EXPECT_FALSE(op.kind == DrawOpKind::Line && op.color == QBColor(0));
}

TEST_F(AxleHousingTest, NoTrackWidthLeavesTheHousingOutInTheFrontAndTopViews) {
    rig.SetWheelCentres(0, 12, 0, 0, 12, 0);
    EXPECT_THROW(rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewFront), RunFault);
    EXPECT_THROW(rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewTop), RunFault);
    EXPECT_TRUE(rig.Ops().empty());

    // Through the view set-up the step is passed over: the rest of the picture stays.
    EXPECT_NO_THROW(rig.Setup(1, 30, 8, 25));
    EXPECT_EQ(rig.Ops().size(), 2u);
    EXPECT_FALSE(rig.drawing.SetupErrorText().empty());

    // The side view does not divide and is drawn.
    rig.pic.Cls();
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    EXPECT_EQ(rig.Ops().size(), 23u);
}

TEST_F(AxleHousingTest, UnitsChangeReloadsTheOutline) {
    rig.SetWheelCentres(0, 12, 30, 0, 12, 30);
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    const double inches = outline().HousingOutlineX[0];
    EXPECT_EQ(outline().HousingOutlineMetric, 0);

    rig.model->prefs.Preferences[kPrefMetric] = 1;
    rig.model->prefs.LengthFactor = 2.54;
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    EXPECT_DOUBLE_EQ(outline().HousingOutlineX[0], 2.54 * inches);
    EXPECT_EQ(outline().HousingOutlineMetric, 1);

    rig.model->prefs.Preferences[kPrefMetric] = 0;
    rig.model->prefs.LengthFactor = 1;
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    EXPECT_DOUBLE_EQ(outline().HousingOutlineX[0], inches);
}

class OutlineFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    DrawingRig rig{folder.path()};

    void SetUp() override {
        rig.session().SuspensionType = 3;
        rig.session().ViewMode = kViewSide;
        rig.SetWheelCentres(0, 12, 30, 0, 12, 30);
    }
    const HousingOutline& outline() const { return rig.drawing.Outline(); }
};

TEST_F(OutlineFileTest, ShortFileRepeatsItsLastLine) {
    // LF line ends are read as well; a line without a tab is x 0 and y its number.
    folder.WriteOutline("1.5\t2\n7\n-3.25\t4.5abc\n");
    rig.drawing.LoadAxleHousingOutline();
    EXPECT_EQ(outline().HousingOutlineX[0], 1.5);
    EXPECT_EQ(outline().HousingOutlineY[0], 2);
    EXPECT_EQ(outline().HousingOutlineX[1], 0);
    EXPECT_EQ(outline().HousingOutlineY[1], 7);
    for (int k = 2; k < 60; ++k) {
        EXPECT_EQ(outline().HousingOutlineX[k], -3.25) << k;
        EXPECT_EQ(outline().HousingOutlineY[k], 4.5) << k;
    }
    EXPECT_EQ(outline().HousingOutlineX[60], 0);
}

TEST_F(OutlineFileTest, AnEmptyFileIsRefusedAndAFirstXOfZeroIsReadAgain) {
    // An empty outline is a damaged installation, named as such; nothing is loaded.
    folder.WriteOutline("");
    EXPECT_THROW(rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide), DamagedInstallation);
    for (int k = 0; k < 60; ++k) EXPECT_EQ(outline().HousingOutlineX[k], 0);

    // Every point at the centre: still drawn.
    folder.WriteOutline("0\t0\r\n");
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    EXPECT_EQ(rig.Ops().size(), 23u);

    // A first x of 0 reads as "not loaded": the next drawing reads the file again.
    folder.WriteOutline("2\t1\r\n");
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    EXPECT_EQ(outline().HousingOutlineX[59], 2);

    // Once loaded with a first x other than 0 it is kept.
    folder.WriteOutline("5\t1\r\n");
    rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide);
    EXPECT_EQ(outline().HousingOutlineX[59], 2);
}

TEST_F(OutlineFileTest, MissingFileLeavesTheHousingOutUntilItCanBeRead) {
    EXPECT_THROW(rig.drawing.DrawAxleHousing(QBColor(0), rig.frm, kViewSide), RunFault);

    // The view set-up passes over it: ground and centre mark only.
    EXPECT_NO_THROW(rig.Setup(1, 30, 8, 25));
    EXPECT_EQ(rig.Ops().size(), 2u);
    EXPECT_FALSE(rig.drawing.SetupErrorText().empty());

    folder.WriteOutline("3\t0\r\n");
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(rig.Ops().size(), 2u + 23u);
    EXPECT_EQ(outline().HousingOutlineX[0], 3);
}

}  // namespace
}  // namespace kv::test
