// What "Use Calc Value" of each calculator writes: the result text as shown, into the one cell or
// spec its mode and side name, and nothing else of the specs or the point table.

#include <gtest/gtest.h>

#include <functional>

#include "calcmenu/spec_calculators.h"
#include "calculator_rig.h"

namespace kv::testing_calc {
namespace {

struct ActionCase {
    const char* name;
    std::int16_t mode;
    std::int16_t currentEnd;
    std::int16_t rearSide;  // CalculatorRearSide
    std::function<void(CalculatorRig&)> enter;
    // Cells written: (end, row, column) of the point table, or spec numbers.
    std::vector<std::array<int, 3>> points;
    std::vector<int> specs;
    std::vector<std::string> written;  // in the order of `points`, then `specs`
};

void Offset(CalculatorRig& t) {
    const char* in[] = {"4.5", "7", "0", "3.5", "8", ".25"};
    for (int k = 1; k <= 6; ++k) t.Type(k, in[k - 1]);
}

std::function<void(CalculatorRig&)> Pitman(int side) {
    return [side](CalculatorRig& t) {
        t.Pick(1, side);
        t.Pick(2, 1);
        const char* in[] = {"5", "10", "20", "15", "5"};
        for (int k = 3; k <= 7; ++k) t.Type(k, in[k - 3]);
    };
}

// `calc`: the calculation switch, -1 left unset.
std::function<void(CalculatorRig&)> Bar(int kind, int calc = -1) {
    return [kind, calc](CalculatorRig& t) {
        t.Pick(1, kind);
        if (calc >= 0) t.Pick(2, calc);
        t.Type(3, "1");
        t.Type(5, "50");
        t.Type(6, "10");
    };
}

std::function<void(CalculatorRig&)> Coil(int side) {
    return [side](CalculatorRig& t) {
        t.Pick(1, side);
        t.Pick(2, 0);
        t.Type(3, ".5");
        t.Type(4, "3.5");
        t.Type(5, "8");
    };
}

TEST(CalculatorActionsTest, EachActionWritesOnlyTheCellItsModeAndSideName) {
    const std::vector<std::string> pitmanLeft = {"12.43", "9.84", "11.27", "1.31", "-1.49", "-2.36"};
    const std::vector<std::string> pitmanRight = {"9.84", "12.43", "11.27", "1.31", "-1.49", "-2.36"};
    const ActionCase cases[] = {
        {"left offset", kCalcWheelOffsets, 1, 0, Offset, {{1, 33, 3}}, {}, {"31.75"}},
        {"right offset", kCalcWheelOffsets2, 0, 0, Offset, {{0, 33, 0}}, {}, {"31.75"}},
        {"pitman",
         kCalcPitman,
         1,
         0,
         Pitman(0),
         {{1, 8, 3}, {1, 9, 3}, {1, 8, 4}, {1, 9, 4}, {1, 8, 5}, {1, 9, 5}},
         {},
         pitmanLeft},
        {"idler",
         kCalcPitman,
         0,
         0,
         Pitman(1),
         {{0, 8, 0}, {0, 9, 0}, {0, 8, 1}, {0, 9, 1}, {0, 8, 2}, {0, 9, 2}},
         {},
         pitmanRight},
        {"front bar", kCalcAntiRollBar, 1, 0, Bar(1), {}, {36}, {"216"}},
        {"rear bar", kCalcAntiRollBar, 0, 1, Bar(2), {}, {66}, {"216"}},
        {"no rear bar", kCalcAntiRollBar, 0, 1, Bar(0, 0), {}, {66}, {"0"}},
        {"no front bar, calculation on", kCalcAntiRollBar, 1, 0, Bar(0, 1), {}, {36}, {"0"}},
        {"left spring", kCalcSpring, 0, 0, Coil(0), {{0, 30, 3}}, {}, {"167.8"}},
        {"right spring", kCalcSpring, 1, 0, Coil(1), {{1, 30, 0}}, {}, {"167.8"}},
        {"both springs", kCalcSpring, 1, 0, Coil(2), {{1, 30, 0}, {1, 30, 3}}, {}, {"167.8", "167.8"}},
    };
    for (const ActionCase& c : cases) {
        CalculatorRig t;
        Model& m = t.m();
        // Every cell holds a text of its own, so that any write shows.
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row <= 51; ++row) {
                for (int col = 0; col <= 6; ++col) {
                    m.specs.PointSpecText(end, row, col) = std::to_string(end * 1000 + row * 10 + col);
                }
            }
        }
        for (int i = 0; i <= 250; ++i) m.specs.SpecText[i] = "s" + std::to_string(i);
        // The track of 30 and the pitman's and idler's balls at (12, 8, 3) on either side.
        for (int end = 0; end <= 1; ++end) {
            m.specs.PointSpecText(end, 33, 0) = "30";
            m.specs.PointSpecText(end, 33, 3) = "30";
            const char* ball[] = {"12", "8", "3"};
            for (int col = 0; col <= 2; ++col) {
                m.specs.PointSpecText(end, 10, col) = ball[col];
                m.specs.PointSpecText(end, 10, col + 3) = ball[col];
            }
        }
        m.session.CurrentEnd = c.currentEnd;
        m.session.CalculatorRearSide = c.rearSide;
        const auto points = m.specs.PointSpecText;
        const auto specs = m.specs.SpecText;
        t.Open(c.mode);
        c.enter(t);
        EXPECT_EQ(m.specs.SpecsChanged, 0) << c.name;
        EXPECT_TRUE(t.Apply()) << c.name;
        // What the tool wrote is an edit of the suspension.
        EXPECT_EQ(m.specs.SpecsChanged, 1) << c.name;
        EXPECT_EQ(m.specs.ChangedForSave, 1) << c.name;
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row <= 51; ++row) {
                for (int col = 0; col <= 6; ++col) {
                    std::string expected = points(end, row, col);
                    for (std::size_t i = 0; i < c.points.size(); ++i) {
                        if (c.points[i] == std::array<int, 3>{end, row, col}) expected = c.written[i];
                    }
                    EXPECT_EQ(m.specs.PointSpecText(end, row, col), expected)
                        << c.name << " (" << end << ", " << row << ", " << col << ")";
                }
            }
        }
        const std::size_t w = c.points.size();
        for (int i = 0; i <= 250; ++i) {
            std::string expected = specs[i];
            for (std::size_t j = 0; j < c.specs.size(); ++j) {
                if (c.specs[j] == i) expected = c.written[w + j];
            }
            EXPECT_EQ(m.specs.SpecText[i], expected) << c.name << " spec " << i;
        }
        t.rig.ExpectNoProblems();
    }
}

// "Use Calc Value" with no side chosen writes nothing and keeps the window open, and says which
// choice is missing (never nothing at all).
TEST(CalculatorActionsTest, WithoutASideChosenNothingIsWrittenAndTheMissingChoiceIsNamed) {
    // The metric size 225/50R16 for the left side, then the side taken away: the results stay.
    const auto tire = [](CalculatorRig& t) {
        t.Pick(1, 0);
        t.Pick(2, kTireRatingMetric);
        t.Type(3, "225");
        t.Type(5, "50");
        t.Type(6, "16");
        t.Pick(1, -1);
    };
    struct Case {
        std::int16_t mode;
        std::function<void(CalculatorRig&)> enter;
        const char* list;  // the side list's caption
    };
    const Case cases[] = {
        {kCalcSpring, Coil(-1), "Use Rate For"},
        {kCalcTireSize, tire, "Side"},
        {kCalcTireSize2, tire, "Side"},
        // The side taken away after the results were shown: they go blank, and with a result put
        // back by hand the action still finds no side.
        {kCalcPitman,
         [](CalculatorRig& t) {
             Pitman(0)(t);
             t.Pick(1, -1);
             t.f().CalcOutData[0].Caption = "1.00";
         },
         "Side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CalculatorRig t;
        Model& m = t.m();
        m.specs.PointSpecText(0, 10, 3) = "12";
        t.Open(c.mode);
        c.enter(t);
        ASSERT_NE(t.Result(), "");
        const auto points = m.specs.PointSpecText;
        const std::string message =
            std::string("You must choose something for '") + c.list + "' before you try to 'Use Calc Value'.";
        t.rig.host.ExpectMessage(message, MsgAnswer::Ok);
        EXPECT_FALSE(t.Apply());
        EXPECT_TRUE(t.f().Loaded());
        ASSERT_EQ(t.rig.host.Prompts().size(), 1u);
        EXPECT_EQ(t.rig.host.Prompts()[0].text, message);
        EXPECT_EQ(t.rig.host.Prompts()[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(m.specs.PointSpecText, points);
        EXPECT_EQ(m.specs.SpecsChanged, 0);
        t.rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_calc
