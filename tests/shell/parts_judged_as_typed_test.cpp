// Every part of an end with two ends (an arm, a link, a knuckle, a rod, the steering's arms) is judged
// on its points as the person types them, in the units in use, on either side: typed at one point,
// or a hair apart (a thousandth of the unit), it has no length and the warning over the drawing names
// it; typed apart it is a part like any other. A push rod enters only its own side's spring: with no
// length it leaves that side's motion ratio and wheel rate empty, and every other figure as worked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kSteeringField = 3, kSpringsField = 4;
constexpr int kCentreLink = 1, kPushRod = 2, kPullRod = 3;
constexpr int kWheelRateRow = 31, kMotionRatioRow = 32;

struct Row {
    int row;
    const char *out, *height, *depth;  // inches, on both sides
};
// The pitman and idler arms turn about upright axes beside the tie rods' inner ends, in one lateral
// plane with their ends on the centre link; the bell crank turns about a fore-and-aft axis over the
// lower arm's push rod mount.
const std::vector<Row> kCentreLinkRows = {{9, "14", "14", "0"}, {10, "14", "12", "0"}, {11, "14", "8.68", "6"}};
const std::vector<Row> kBellCrankRows = {
    {21, "12", "16", "-1"}, {22, "12", "16", "1"}, {23, "14", "18", ".5"}, {24, "14", "14", ".5"}};

class PartsJudgedAsTypedTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    std::string Length(const std::string& inches) const { return Metric() ? Trim(Str(Val(inches) * 2.54)) : inches; }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int Column(int side) { return (side == kRight) == (app_->TheModel().prefs.ViewFromFront == 1) ? 2 : 6; }
    std::string Banner() { return F().Label11.Visible() ? F().Label11.Caption() : ""; }
    std::string Captions() {
        std::string captions;
        for (int i = 0; i <= 9; ++i) captions += F().Label10[i].Caption() + "|";
        return captions;
    }
    void Type(int row, int side, const std::string& out, const std::string& height, const std::string& depth) {
        const int col = Column(side);
        TypeInGridCell(row, col, out);
        TypeInGridCell(row, col + 1, height);
        TypeInGridCell(row, col + 2, depth);
        F().Text3.Visible = false;
    }
    // A list of the Vehicle Specs window set to an item, then Back; a bell crank not yet typed is
    // not worked, so nothing binds.
    void Pick(int field, int item) {
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        ASSERT_TRUE(head.Visible());
        ChooseInSpecList(head, field, item);
        head.mnuBack.UserClick();
        ASSERT_FALSE(head.Loaded());
    }
    void TypeRows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            for (const int side : {kRight, kLeft}) Type(r.row, side, Length(r.out), Length(r.height), Length(r.depth));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Units, PartsJudgedAsTypedTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Each part of every type, at the end its example has it (the independent fronts, the independent
// rears, the solid axles), the steering's and springs' parts a layout brings: grid row `to` of `side`
// typed as row `from` of that side with its height raised by `by` (a part across the car: `to` of
// both sides on the centre line, the right one raised). At one point and a hair apart it is named;
// half an inch apart it is not.
TEST_P(PartsJudgedAsTypedTest, EveryPartIsJudgedOnItsPointsAsTyped) {
    struct Case {
        const char* example;
        int end;
        int field, item;  // a Vehicle Specs list picked (-1 none) and its item
        const std::vector<Row>* rows;
        int to, from;  // grid rows; `from` 0 for a part across the car on the centre line
        int side;
        const char* named;
    };
    const Case cases[] = {
        // Double A-arm: rows 1-3 the upper arm (ball joint, pivots), 4-6 the lower arm, 7 and 8 the
        // tie rod; the knuckle between the ball joints 1 and 4.
        {"Double A-Arm Front", 0, -1, 0, nullptr, 6, 5, kRight, "Right Lower Control Arm"},
        {"Double A-Arm Front", 0, -1, 0, nullptr, 4, 5, kLeft, "Left Lower Control Arm"},
        {"Double A-Arm Front", 0, -1, 0, nullptr, 3, 2, kLeft, "Left Upper Control Arm"},
        {"Double A-Arm Front", 0, -1, 0, nullptr, 1, 3, kRight, "Right Upper Control Arm"},
        {"Double A-Arm Front", 0, -1, 0, nullptr, 1, 4, kLeft, "Left Knuckle"},
        {"Double A-Arm Front", 0, -1, 0, nullptr, 7, 8, kRight, "Right Tie Rod"},
        // Strut: row 1 its top, 2 its bottom, the knuckle from its bottom to the ball joint 4.
        {"Strut Front", 0, -1, 0, nullptr, 2, 1, kLeft, "Left Strut"},
        {"Strut Front", 0, -1, 0, nullptr, 2, 4, kRight, "Right Knuckle"},
        {"Strut Front", 0, -1, 0, nullptr, 5, 4, kLeft, "Left Lower Control Arm"},
        {"Strut Front", 0, -1, 0, nullptr, 8, 7, kLeft, "Left Tie Rod"},
        // Trailing arm: 2 its pivot, 1 the hub, 3 the half shaft's inner U-joint, 4 and 6 the strut
        // rod's ends.
        {"Trailing Arm Rear", 1, -1, 0, nullptr, 2, 1, kLeft, "Left Trailing Arm"},
        {"Trailing Arm Rear", 1, -1, 0, nullptr, 3, 1, kRight, "Right Half Shaft"},
        {"Trailing Arm Rear", 1, -1, 0, nullptr, 6, 4, kLeft, "Left Strut Rod"},
        // Independent rear: 1 the upper joint, 2 the upper arm's pivot, 4-6 the lower arm, 7 and 8
        // the toe link.
        {"Independent Rear", 1, -1, 0, nullptr, 2, 1, kLeft, "Left Upper Arm"},
        {"Independent Rear", 1, -1, 0, nullptr, 5, 6, kRight, "Right Lower Arm"},
        {"Independent Rear", 1, -1, 0, nullptr, 4, 1, kLeft, "Left Hub Carrier"},
        {"Independent Rear", 1, -1, 0, nullptr, 8, 7, kRight, "Right Toe Link"},
        // Solid axles: 2 and 3 the upper link, 5 and 6 the lower link, 7 the Panhard bar; a Watts
        // link's side link from 7 to 8, its propeller's ends in 8.
        {"Four-Link Rear", 1, -1, 0, nullptr, 3, 2, kLeft, "Left Upper Link"},
        {"Four-Link Rear", 1, -1, 0, nullptr, 5, 6, kRight, "Right Lower Link"},
        {"Four-Link Rear", 1, -1, 0, nullptr, 7, 0, kRight, "Panhard Bar"},
        {"Triangulated Four-Link Rear", 1, -1, 0, nullptr, 2, 3, kLeft, "Left Upper Link"},
        {"Triangulated Four-Link Rear", 1, -1, 0, nullptr, 6, 5, kLeft, "Left Lower Link"},
        {"Three-Link Watts Rear", 1, -1, 0, nullptr, 3, 2, kRight, "Right Upper Link"},
        {"Three-Link Watts Rear", 1, -1, 0, nullptr, 6, 5, kLeft, "Left Lower Link"},
        {"Three-Link Watts Rear", 1, -1, 0, nullptr, 8, 7, kLeft, "Left Watts Link"},
        {"Three-Link Watts Rear", 1, -1, 0, nullptr, 8, 0, kRight, "Watts Propeller"},
        // Centre-link steering: the pitman arm's pivot axis in rows 9 and 10 of the left, the idler
        // arm's of the right, their ends on the centre link in row 11; a pivot typed at its arm's
        // end, the two pivots at one point.
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &kCentreLinkRows, 9, 11, kLeft, "Pitman Arm"},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &kCentreLinkRows, 10, 11, kLeft, "Pitman Arm"},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &kCentreLinkRows, 10, 9, kLeft, "Pitman Arm"},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &kCentreLinkRows, 9, 11, kRight, "Idler Arm"},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &kCentreLinkRows, 10, 9, kRight, "Idler Arm"},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &kCentreLinkRows, 11, 0, kRight, "Center Link"},
        // A push or pull rod from its mount 16 to the bell crank's end 24.
        {"Double A-Arm Front", 0, kSpringsField, kPushRod, &kBellCrankRows, 24, 16, kRight, "Right Push Rod"},
        {"Double A-Arm Front", 0, kSpringsField, kPullRod, &kBellCrankRows, 24, 16, kLeft, "Left Pull Rod"},
    };
    struct Form {
        const char* what;
        const char* by;  // the height added, in the units in use: "0", a hair, half an inch
        bool named;
    };
    const Form forms[] = {{"at one point", "0", true}, {"a hair apart", ".001", true}, {"apart", "", false}};
    for (const Case& c : cases) {
        for (const Form& form : forms) {
            SCOPED_TRACE(::testing::Message()
                         << c.example << ", row " << c.to << " as " << c.from << ", " << form.what << ": " << c.named);
            ShowExample(c.example, c.end, Metric());
            if (c.field >= 0) Pick(c.field, c.item);
            if (c.rows != nullptr) TypeRows(*c.rows);
            ExpectNoProblems();
            const std::string by = *form.by != '\0' ? form.by : Length(".5");
            if (c.from == 0) {
                for (const int side : {kLeft, kRight}) {
                    const std::string height = side == kRight ? Trim(Str(Val(Length("12")) + Val(by))) : Length("12");
                    Type(c.to, side, "0", height, Length("-4"));
                }
            } else {
                const int col = Column(c.side);
                Type(c.to, c.side, Cell(c.from, col), Trim(Str(Val(Cell(c.from, col + 1)) + Val(by))),
                     Cell(c.from, col + 2));
            }
            ExpectNoProblems();
            const std::string banner = Banner();
            const std::string words = std::string("No Length: ") + c.named;
            if (form.named) {
                EXPECT_EQ(banner.substr(0, banner.find('\r')), words);
            } else {
                EXPECT_EQ(banner.find("No Length"), std::string::npos) << banner;
            }
            app_.reset();
        }
    }
}

// A part is of no length within .02 in: the one length decides alike in inches and in centimetres,
// though neither .02 in nor .0508 cm is held exactly. Each part typed as another row of its side
// raised by a length given in inches (typed in the units in use): a thousandth under the shortest
// part and at it, it is named; a thousandth over, it is not.
TEST_P(PartsJudgedAsTypedTest, TheShortestPartIsOneLengthInBothUnits) {
    struct Case {
        const char* example;
        int end;
        int to, from, side;
        const char* named;
    };
    const Case cases[] = {
        {"Strut Front", 0, 2, 4, kRight, "Right Knuckle"},
        {"Strut Front", 0, 2, 4, kLeft, "Left Knuckle"},
        {"Double A-Arm Front", 0, 1, 3, kRight, "Right Upper Control Arm"},
        {"Double A-Arm Front", 0, 7, 8, kLeft, "Left Tie Rod"},
        {"Independent Rear", 1, 4, 1, kLeft, "Left Hub Carrier"},
        {"Trailing Arm Rear", 1, 3, 1, kRight, "Right Half Shaft"},
        {"Four-Link Rear", 1, 5, 6, kRight, "Right Lower Link"},
        {"Three-Link Watts Rear", 1, 8, 7, kLeft, "Left Watts Link"},
    };
    struct Form {
        const char* inches;  // the height added
        bool named;
    };
    const Form forms[] = {{".019", true}, {".02", true}, {".021", false}};
    for (const Case& c : cases) {
        for (const Form& form : forms) {
            SCOPED_TRACE(::testing::Message() << c.example << ", row " << c.to << " as " << c.from << " raised "
                                              << form.inches << " in: " << c.named);
            ShowExample(c.example, c.end, Metric());
            const int col = Column(c.side);
            const std::string height = Trim(Str(Val(Cell(c.from, col + 1)) + Val(Length(form.inches))));
            Type(c.to, c.side, Cell(c.from, col), height, Cell(c.from, col + 2));
            ExpectNoProblems();
            const std::string banner = Banner();
            if (form.named) {
                EXPECT_EQ(banner.substr(0, banner.find('\r')), std::string("No Length: ") + c.named);
            } else {
                EXPECT_EQ(banner.find("No Length"), std::string::npos) << banner;
            }
            app_.reset();
        }
    }
}

// A strut's knuckle (its bottom, row 2, straight above the lower ball joint, row 4) just longer than
// no length up to a little longer: the gains over the drawing, the turn and the side's motion ratio
// and front view instant centre are those of the knuckle a fifth of an inch long, on either side, in
// either unit. The strut bottom stands a few hundredths off the plane of the strut top, the ball
// joint and the outer tie-rod point, and the knuckle carries it on its own side of that plane at
// every step.
TEST_P(PartsJudgedAsTypedTest, AStrutsKnuckleJustLongerThanNoLengthGivesTheFiguresOfOneALittleLonger) {
    constexpr int kMotionRatioColumn = 0, kInstantCentreHeightRow = 48;
    // Toe-in, camber and caster gains of each side, and the turn radius.
    const int gains[] = {0, 1, 2, 3, 6, 7, 8};
    auto typeKnuckle = [&](int side, const std::string& by) {
        const int col = Column(side);
        Type(2, side, Cell(4, col), Trim(Str(Val(Cell(4, col + 1)) + Val(Length(by)))), Cell(4, col + 2));
        ExpectNoProblems();
        ASSERT_EQ(Banner(), "");
    };
    struct Figures {
        std::vector<std::string> captions;
        double ratio, centreHeight;
    };
    auto figures = [&](int side) {
        Figures f;
        for (const int i : gains) f.captions.push_back(F().Label10[i].Caption());
        f.ratio = Val(Cell(kMotionRatioRow, Column(side) + kMotionRatioColumn));
        f.centreHeight = Val(Cell(kInstantCentreHeightRow, Column(side)));
        return f;
    };
    for (const int side : {kRight, kLeft}) {
        ShowExample("Strut Front", 0, Metric());
        typeKnuckle(side, ".2");
        const Figures longer = figures(side);
        app_.reset();
        for (const char* by : {".021", ".05", ".1", ".17"}) {
            SCOPED_TRACE(::testing::Message() << (side == kRight ? "right" : "left") << " knuckle " << by << " in");
            ShowExample("Strut Front", 0, Metric());
            typeKnuckle(side, by);
            const Figures f = figures(side);
            EXPECT_EQ(f.captions, longer.captions);
            EXPECT_NEAR(f.ratio, longer.ratio, .005);
            EXPECT_NEAR(f.centreHeight, longer.centreHeight, Val(Length(".05")));
            app_.reset();
        }
    }
}

// A push rod typed of no length on one side: that side's spring ratio and wheel rate are empty, and
// the other side's, the gains over the drawing and every figure the rod does not enter are as the
// run before worked them; nothing binds.
TEST_P(PartsJudgedAsTypedTest, APushRodOfNoLengthEmptiesOnlyItsOwnSidesRatioAndRate) {
    for (const int side : {kRight, kLeft}) {
        SCOPED_TRACE(side == kRight ? "right" : "left");
        ShowExample("Double A-Arm Front", 0, Metric());
        Pick(kSpringsField, kPushRod);
        TypeRows(kBellCrankRows);
        ExpectNoProblems();
        const int other = side == kRight ? kLeft : kRight;
        const std::string otherRate = Cell(kWheelRateRow, Column(other) + 1);
        const std::string otherRatio = Cell(kMotionRatioRow, Column(other));
        const std::string ownBar = Cell(kMotionRatioRow, Column(side) + 2);
        const std::string gains = Captions();
        ASSERT_NE(otherRate, "");
        ASSERT_NE(otherRatio, "");
        ASSERT_NE(Cell(kWheelRateRow, Column(side) + 1), "");

        const int col = Column(side);
        Type(24, side, Cell(16, col), Cell(16, col + 1), Cell(16, col + 2));
        ExpectNoProblems();
        EXPECT_EQ(Banner(), std::string("No Length: ") + (side == kRight ? "Right" : "Left") + " Push Rod");
        EXPECT_EQ(Cell(kWheelRateRow, Column(side) + 1), "");
        EXPECT_EQ(Cell(kMotionRatioRow, Column(side)), "");
        EXPECT_EQ(Cell(kMotionRatioRow, Column(side) + 2), ownBar);
        EXPECT_EQ(Cell(kWheelRateRow, Column(other) + 1), otherRate);
        EXPECT_EQ(Cell(kMotionRatioRow, Column(other)), otherRatio);
        EXPECT_EQ(Captions(), gains);
        app_.reset();
    }
}

}  // namespace
}  // namespace kv::testing_program
