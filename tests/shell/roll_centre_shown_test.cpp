// The roll centre reads the same in the grid and over the drawing, blank or not, in inches and in
// metric. A step that binds has no moved figure: with "Dynamic" ticked neither place shows one; at
// rest the captions show the static figure the grid shows (a Panhard bar's roll centre, whatever a
// link of no length does to the solve).
#include <gtest/gtest.h>

#include <string>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRight = 1;
constexpr int kHeightRow = 50, kLateralRow = 51;

class RollCentreShownTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int Column(int side) { return (side == kRight) == (app_->TheModel().prefs.ViewFromFront == 1) ? 2 : 6; }
    // What a caption shows after its ": ".
    static std::string Figure(const std::string& caption) {
        const std::size_t colon = caption.find(": ");
        return colon == std::string::npos ? "?" : Trim(caption.substr(colon + 2));
    }
};

INSTANTIATE_TEST_SUITE_P(Units, RollCentreShownTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(RollCentreShownTest, TheGridAndTheDrawingShowOneRollCentre) {
    struct Case {
        const char* example;
        int to, from;       // the right side's grid row `to` typed as row `from`
        const char* apart;  // inches added to the first cell typed (the row's out)
        bool worked;        // the static roll centre has a figure (a Panhard bar's, whatever the links)
    };
    const Case cases[] = {
        // Rows 5 and 6: the lower link's frame and axle ends. The link has no length.
        {"Four-Link Rear", 6, 5, "0", true},
        // Rows 4 and 6: the strut rod's outer end and inner pivot, .05 apart: it binds in motion.
        {"Trailing Arm Rear", 6, 4, ".05", true},
    };
    for (const Case& c : cases) {
        for (const bool dynamic : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.example << (dynamic ? ", Dynamic" : ", at rest"));
            ShowExample(c.example, 1, Metric());
            if (dynamic) F().Check3D1.UserClick();
            ASSERT_EQ(F().Check3D1.Value(), dynamic ? 1 : 0);
            const int col = Column(kRight);
            const double apart = Val(c.apart) * (Metric() ? 2.54 : 1);
            for (int k = 0; k < 3; ++k) {
                std::string text = Cell(c.from, col + k);
                if (k == 0) text = Trim(Str(Val(text) + apart));
                TypeInGridCell(c.to, col + k, text);
            }
            F().Text3.Visible = false;
            ExpectNoProblems();
            ASSERT_TRUE(F().Label11.Visible());
            EXPECT_EQ(Cell(kHeightRow, 2) != "", c.worked);
            EXPECT_NE(Cell(kHeightRow, 2), "None");
            const int shown = dynamic ? 3 : 2;
            EXPECT_EQ(Figure(F().Label10[4].Caption()), Cell(kHeightRow, shown));
            EXPECT_EQ(Figure(F().Label10[5].Caption()), Cell(kLateralRow, shown));
            app_.reset();
        }
    }
}

}  // namespace
}  // namespace kv::testing_program
