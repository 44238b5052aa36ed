// The optimiser's search over a fake analysis whose toe is a known function of the trial's moves
// and the motion: where it finds the minimum, the order of its trials, its counts and ranges, the
// stop question, trials that bind, the restore of the point table on every way out, and that only
// Cancel is live while it runs.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "calc_menu_rig.h"
#include "calcmenu/find_optimum.h"
#include "model/point_tables.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv::testing_calc {
namespace {

// List positions of the shipped English layout.
enum Adjust { kSteering = 0, kRightTie = 1, kLeftTie = 2, kRightShims = 3 };
enum Increment { kInc005 = 2, kInc01 = 3, kInc025 = 4 };
enum Range { kNone = 0, kOne = 1, kTwo = 2, kThree = 3 };
constexpr int kBumpSteerRight = 8;
constexpr int kRollCentreNearest = 3;  // a sum kind

struct Moves {
    double right = 0, left = 0, up = 0, down = 0, back = 0, forward = 0;
};

// The moves of a trial as the run sees them: the right tie-rod outer end (row 7, columns 0 to 2)
// less where it stood.
struct Seen {
    double x, y, z, roll, dive;
    std::int16_t pass;
};

struct SearchRig {
    SearchRig() {
        Model& m = rig.m;
        m.session.TipShown[kCalcOptimise + 2] = 1;
        for (int r = 0; r < 12; ++r) {
            for (int c = 0; c < 7; ++c) m.specs.PointSpecText(0, r, c) = Str(r * 10 + c);
        }
        // Row 7 of the right side starts at 0, so a move's cell is the move's own text.
        for (int c = 0; c < 3; ++c) m.specs.PointSpecText(0, 7, c) = " 0";
        before = Rows();
        rig.onBatch = [this](std::int16_t& pass, std::int16_t first, std::int16_t second) {
            Model& mm = rig.m;
            EXPECT_EQ(first, 1);
            EXPECT_EQ(second, 0);
            const Seen s{Val(Cell(7, 0)),         Val(Cell(7, 1)),         Val(Cell(7, 2)),
                         mm.sweep.SweepValues[1], mm.sweep.SweepValues[0], pass};
            seen.push_back(s);
            if (pass == 1) firstCells.insert(Cell(7, 0));
            const bool bound = binds && binds(s);
            mm.points.SolveStatus = bound ? kSolveRunAborted : kSolveOk;
            if (bound) {
                rig.batchSummary.ending = RunEnding::ErrorExit;
                rig.batchSummary.bindings.push_back({1, 3, "Tie Rod", false});
            }
            mm.sweep.SolverResults(0, 0) = bound ? ResultCell::Failed() : ResultCell(static_cast<float>(toe(s)));
            mm.sweep.SolverResults(0, 3) = 0.0f;
            mm.sweep.SolverResults(0, 4) = bound ? ResultCell::Failed() : ResultCell(static_cast<float>(toe(s)));
            if (fault && fault(s)) throw RunFault(FaultCode::DivisionByZero);
        };
    }

    std::string Cell(int r, int c) const { return rig.m.specs.PointSpecText(0, r, c); }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < 12; ++r) {
            for (int c = 0; c < 7; ++c) rows.push_back(Cell(r, c));
        }
        return rows;
    }

    void Open() { rig.Open(kCalcOptimise); }
    void Choose(int adjust, const Moves& mv, int increment, int roll, int dive, int kind) {
        FrmCalcData& f = *rig.form;
        f.Combo1[1].ListIndex = adjust;
        const double bounds[] = {mv.right, mv.left, mv.up, mv.down, mv.back, mv.forward};
        for (int k = 2; k <= 7; ++k) f.CalcData[k].Text = NumText(bounds[k - 2]);
        f.Combo1[8].ListIndex = increment;
        f.Combo1[9].ListIndex = roll;
        f.Combo1[10].ListIndex = dive;
        f.Combo1[11].ListIndex = kind;
    }
    // The action button, as the person clicks it.
    void Find() { rig.form->Command3.UserClick(); }
    int PassOneRuns() const {
        int n = 0;
        for (const Seen& s : seen) n += s.pass == 1 ? 1 : 0;
        return n;
    }

    CalcRig rig{KV_DATA_DIR};
    std::function<double(const Seen&)> toe = [](const Seen&) { return 0.0; };
    std::function<bool(const Seen&)> binds;
    std::function<bool(const Seen&)> fault;
    std::vector<Seen> seen;
    std::set<std::string> firstCells;
    std::vector<std::string> before;
};

// A move as the offer names it: the way the point goes and by how much ("Left", " .3").
struct Move {
    const char* way;
    const char* size;
};

std::string UseQuestion(const std::string& percent, Move lateral, Move vertical, Move depth) {
    const auto line = [](Move m) { return std::string("    Moved ") + m.way + " = " + m.size; };
    return "The program found a condition " + percent + "% better than your current condition with:\r\r" +
           line(lateral) + "\r" + line(vertical) + "\r" + line(depth) +
           "\r\rDo you want the Suspension to be modified to these new settings?";
}

// Bump steer of the right side is dive x ((X - .3)^2 + (Y + .2)^2 + Z^2): its variation over the
// dive steps is 0 only at X = .3, Y = -.2, Z = 0, and the suspension as it is scores above 0.
TEST(FindOptimumTest, FindsTheMinimumOfAKnownScoreAndAppliesIt) {
    SearchRig t;
    t.toe = [](const Seen& s) { return s.dive * ((s.x - 0.3) * (s.x - 0.3) + (s.y + 0.2) * (s.y + 0.2) + s.z * s.z); };
    t.Open();
    t.Choose(kRightTie, {0.5, 0.5, 0.5, 0.5, 0.2, 0.2}, kInc01, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage(UseQuestion(" 100", {"Right", " .3"}, {"Down", " .2"}, {"Back", " 0"}), MsgAnswer::Yes);
    t.Find();
    t.rig.ExpectNoProblems();
    const Prompt& asked = t.rig.host.Prompts().back();
    EXPECT_EQ(asked.text, UseQuestion(" 100", {"Right", " .3"}, {"Down", " .2"}, {"Back", " 0"}));
    EXPECT_EQ(asked.title, std::string("Use New Settings?"));
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    EXPECT_EQ(asked.defaultButton, 2);
    // 11 x 11 x 5 settings, 3 dive steps each, then the suspension as it was.
    EXPECT_EQ(t.rig.batches, 605 * 3 + 3);
    EXPECT_EQ(t.rig.form->CalcOutData[1].Caption(), "605");
    EXPECT_EQ(t.rig.form->CalcOutData[2].Caption(), "3");
    // The move is in the right side's tie-rod end and nowhere else; the menu closed.
    EXPECT_EQ(t.Cell(7, 0), " .3");
    EXPECT_EQ(t.Cell(7, 1), "-.2");
    EXPECT_EQ(t.Cell(7, 2), " 0");
    std::vector<std::string> expected = t.before;
    expected[7 * 7 + 0] = " .3";
    expected[7 * 7 + 1] = "-.2";
    EXPECT_EQ(t.Rows(), expected);
    EXPECT_EQ(t.rig.form->OptimizeState, 0);
    EXPECT_FALSE(t.rig.form->Loaded());
    EXPECT_EQ(t.rig.m.session.CalcMenuSolving, 1);
}

// Each move is offered in the words of the way the point goes, by its size: the right tie-rod end
// goes left as its out coordinate (measured outward) shrinks, down as its height does, and forward
// as its depth does (depths grow rearward: the forward arm pivots of the shipped examples have the
// smaller depth).
TEST(FindOptimumTest, TheOfferNamesEachMoveByTheWayThePointGoes) {
    SearchRig t;
    t.toe = [](const Seen& s) {
        return s.dive * ((s.x + 0.2) * (s.x + 0.2) + (s.y + 0.1) * (s.y + 0.1) + (s.z + 0.2) * (s.z + 0.2));
    };
    t.Open();
    t.Choose(kRightTie, {0.3, 0.3, 0.3, 0.3, 0.3, 0.3}, kInc01, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage(UseQuestion(" 100", {"Left", " .2"}, {"Down", " .1"}, {"Forward", " .2"}), MsgAnswer::Yes);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.Cell(7, 0), "-.2");
    EXPECT_EQ(t.Cell(7, 1), "-.1");
    EXPECT_EQ(t.Cell(7, 2), "-.2");
}

// Trials run from the largest X down, then Y, then Z; of equal scores the first stays.
TEST(FindOptimumTest, TiesKeepTheFirstTrial) {
    SearchRig t;
    // .5 for X of .2 and .1, 1 elsewhere: those two tie, with every Y and Z.
    t.toe = [](const Seen& s) { return s.dive * (s.x > 0.25 || s.x < 0.05 ? 1.0 : 0.5); };
    t.Open();
    t.Choose(kRightTie, {0.5, 0.5, 0.1, 0.1, 0.1, 0}, kInc01, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage(UseQuestion(" 50", {"Right", " .2"}, {"Up", " .1"}, {"Back", " .1"}), MsgAnswer::No);
    t.Find();
    t.rig.ExpectNoProblems();
    // Declined: the rows are as they were and the menu stays open for another try.
    EXPECT_EQ(t.Rows(), t.before);
    EXPECT_TRUE(t.rig.form->Loaded());
    EXPECT_EQ(t.rig.form->OptimizeState, 0);
    EXPECT_EQ(t.rig.form->Combo1[1].ListIndex(), kRightTie);
    EXPECT_EQ(t.rig.form->CalcData[2].Text(), ".5");
}

TEST(FindOptimumTest, ACurrentScoreOfZeroFindsNoBetterCondition) {
    SearchRig t;
    // The suspension as it is does not steer at all; every move makes it steer.
    t.toe = [](const Seen& s) { return s.dive * s.x; };
    t.Open();
    t.Choose(kRightTie, {0.2, 0.2}, kInc01, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage("The program found NO condition better than what you have.", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.Rows(), t.before);
    EXPECT_TRUE(t.rig.form->Loaded());
    EXPECT_EQ(t.rig.form->OptimizeState, 0);
    // The progress display is gone again.
    EXPECT_FALSE(t.rig.form->Shape3[1].Visible());
    EXPECT_FALSE(t.rig.form->CalcOutData[1].Visible());
}

// Cancel asks; No goes on, Yes ends the loops and offers the best trial found so far.
TEST(FindOptimumTest, CancelAsksThenNoGoesOnAndYesOffersTheBestSoFar) {
    SearchRig t;
    // From X = .25 up the toe change is .1 + |X - .3|, below it .5 + X: the whole search would
    // find X = -.5, the first three trials (.5, .4, .3) only X = .3.
    t.toe = [](const Seen& s) { return s.dive * (s.x >= 0.25 ? 0.1 + std::fabs(s.x - 0.3) : 0.5 + s.x); };
    t.Open();
    t.Choose(kRightTie, {0.5, 0.5}, kInc01, kNone, kOne, kBumpSteerRight);
    FrmCalcData& f = *t.rig.form;
    t.rig.host.QueueDoEvents([&] { f.Command1.UserClick(); });  // after trial 1
    t.rig.host.QueueDoEvents(nullptr);                          // trial 2
    t.rig.host.QueueDoEvents([&] { f.Command1.UserClick(); });  // after trial 3
    t.rig.host.ExpectMessage("Do you want to stop 'Finding Optimum'?", MsgAnswer::No);
    t.rig.host.ExpectMessage("Do you want to stop 'Finding Optimum'?", MsgAnswer::Yes);
    t.rig.host.ExpectMessage(UseQuestion(" 80", {"Right", " .3"}, {"Up", " 0"}, {"Back", " 0"}), MsgAnswer::No);
    t.Find();
    t.rig.ExpectNoProblems();
    const Prompt& stop = t.rig.host.Prompts()[0];
    EXPECT_EQ(stop.title, std::string("Stop 'Finding Optimum'?"));
    EXPECT_EQ(stop.buttons, MsgButtons::YesNo);
    EXPECT_EQ(stop.icon, MsgIcon::Question);
    EXPECT_EQ(stop.defaultButton, 2);
    // Three trials and the current suspension, three dive steps each; the menu stays open.
    EXPECT_EQ(t.rig.batches, 4 * 3);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.OptimizeState, 0);
    EXPECT_EQ(t.Rows(), t.before);
}

// The grid is indexed by whole increments: +-1 by .05 is 41 trials, as the count says, and the
// middle one moves by exactly 0.
TEST(FindOptimumTest, TheLoopsRunTheCountedTrialsAndHitZeroExactly) {
    SearchRig t;
    t.toe = [](const Seen& s) { return s.dive * s.x; };
    t.Open();
    t.Choose(kRightTie, {1, 1}, kInc005, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage("NO condition", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.form->CalcOutData[1].Caption(), "41");
    EXPECT_EQ(t.PassOneRuns(), 41 + 1);
    std::set<std::string> expected;
    for (int k = -20; k <= 20; ++k) expected.insert(Str(k * 0.05));
    EXPECT_EQ(t.firstCells, expected);
    EXPECT_TRUE(t.firstCells.count(" 0"));
}

// A roll item "2 to 2" runs +2 down to -2, a dive item "1 to -1" runs 1, 0, -1, and each roll
// value starts with a run that reloads the specs.
TEST(FindOptimumTest, BoundsAndMotionRanges) {
    SearchRig t;
    t.toe = [](const Seen& s) { return s.dive + s.roll; };
    t.Open();
    // .3 right by .25: .25, then the last step cut to .3; 0 left.
    t.Choose(kRightTie, {0.3, 0}, kInc025, kTwo, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage("NO condition", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.form->CalcOutData[1].Caption(), "3");
    EXPECT_EQ(t.rig.form->CalcOutData[2].Caption(), "15");
    EXPECT_EQ(t.firstCells, (std::set<std::string>{" .3", " .25", " 0"}));
    std::vector<std::pair<double, double>> motions;
    std::vector<int> passes;
    for (std::size_t i = 0; i < 15; ++i) {
        motions.emplace_back(t.seen[i].roll, t.seen[i].dive);
        passes.push_back(t.seen[i].pass);
    }
    const std::vector<std::pair<double, double>> wanted{{2, 1},  {2, 0},   {2, -1}, {1, 1},  {1, 0},
                                                        {1, -1}, {0, 1},   {0, 0},  {0, -1}, {-1, 1},
                                                        {-1, 0}, {-1, -1}, {-2, 1}, {-2, 0}, {-2, -1}};
    EXPECT_EQ(motions, wanted);
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2}));
}

// Each axis runs in whole increments from 0 out to its two limits, a limit between two whole
// increments tried as it stands: no trial moves further than a limit typed, and the offer and the
// applied move are the limit itself where the best trial lies beyond it.
TEST(FindOptimumTest, NoTrialMovesFurtherThanALimit) {
    struct Case {
        const char* name;
        double right, left;
        int increment;
        std::vector<std::string> trials;  // X in the order tried
    } const cases[] = {
        {".2 each way by .25", 0.2, 0.2, kInc025, {" .2", " 0", "-.2"}},
        {".6 and .1 by .25", 0.6, 0.1, kInc025, {" .6", " .5", " .25", " 0", "-.1"}},
        {"whole increments", 0.3, 0.2, kInc01, {" .3", " .2", " .1", " 0", "-.1", "-.2"}},
        {"none", 0, 0, kInc025, {" 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchRig t;
        // The further right, the better: the best trial is the right limit.
        t.toe = [](const Seen& s) { return s.dive * (1 - s.x); };
        t.Open();
        t.Choose(kRightTie, {c.right, c.left}, c.increment, kNone, kOne, kBumpSteerRight);
        const std::string best = c.trials.front();
        if (c.right > 0) {
            t.rig.host.ExpectMessage("Moved Right = " + best + "\r", MsgAnswer::Yes);
        } else {
            t.rig.host.ExpectMessage("NO condition", MsgAnswer::Ok);
        }
        t.Find();
        t.rig.ExpectNoProblems();
        EXPECT_EQ(t.rig.form->CalcOutData[1].Caption(), std::to_string(c.trials.size()));
        std::vector<std::string> tried;
        for (const Seen& s : t.seen) {
            if (s.pass == 1 && tried.size() < c.trials.size()) tried.push_back(Str(s.x));
        }
        EXPECT_EQ(tried, c.trials);
        EXPECT_EQ(t.Cell(7, 0), c.right > 0 ? best : " 0");
    }
}

TEST(FindOptimumTest, RangeItems) {
    struct Case {
        const char* item;
        double rollFrom, rollTo, diveFrom, diveTo;
    } const cases[] = {
        {"No Roll", 0, 0, 0, 0},     {"No", 0, 0, 0, 0}, {"2 to 2 deg", 2, -2, 2, 2},
        {"1 to -1 in", 1, 1, 1, -1}, {"3", 3, 0, 3, 0},  {"1.5 to 0.5 cm", 1.5, -0.5, 1.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ReadRollRange(c.item).from, c.rollFrom);
        EXPECT_EQ(ReadRollRange(c.item).to, c.rollTo);
        EXPECT_EQ(ReadDiveRange(c.item).from, c.diveFrom);
        EXPECT_EQ(ReadDiveRange(c.item).to, c.diveTo);
    }
}

// A trial whose linkage binds has no figure at its steps: it has no score, and must not win.
TEST(FindOptimumTest, ATrialThatBindsAtAnyStepIsNeverOffered) {
    SearchRig t;
    t.toe = [](const Seen& s) { return s.dive * (s.x + 0.1); };
    // X = -.2 binds everywhere, X = -.1 (the true minimum) binds at one step only.
    t.binds = [](const Seen& s) { return std::fabs(s.x + 0.2) < 1e-9 || (std::fabs(s.x + 0.1) < 1e-9 && s.dive < 0); };
    t.Open();
    t.Choose(kRightTie, {0.2, 0.2}, kInc01, kNone, kOne, kBumpSteerRight);
    // X = -.2 has no figure at any step and X = -.1 is out too; the next best is X = 0,
    // the suspension as it is: no better.
    t.rig.host.ExpectMessage("NO condition", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.Rows(), t.before);
}

// The suspension as it is binds at a step that a trial passes: both are scored at the steps both
// have, never the missing step as 0. Dive steps 1, 0, -1; X = .1 and X = 0 (the suspension as it
// is, which binds at dive -1 and is ruled out as a trial).
//   X = .1: |toe| 2, 1, 5.   X = 0: |toe| 3, 1, no figure.
// At dive 1 and 0 the variations are |2 - 1| / sqrt 2 = .7071 and |3 - 1| / sqrt 2 = 1.4142:
// floor(.5 + 100 x (1 - .7071 / 1.4142)) = 50 %. (The missing step scored as 0 made the current
// 1.5275 against the trial's 2.0817 over all three: no better.) Bound at two of the steps, one step
// is left in common, too few for a variation: the offer has no percentage and says why.
TEST(FindOptimumTest, ACurrentConditionThatBindsAtAStepIsComparedAtTheStepsBothHave) {
    struct Case {
        const char* what;
        std::function<bool(const Seen&)> binds;
        std::string offer;
    };
    const std::string moves = "    Moved Right =  .1\r    Moved Up =  0\r    Moved Back =  0";
    const std::string question = "\r\rDo you want the Suspension to be modified to these new settings?";
    const Case cases[] = {
        {"bound at dive -1", [](const Seen& s) { return std::fabs(s.x) < 1e-9 && s.dive < 0; },
         "The program found a condition  50% better than your current condition with:\r\r" + moves +
             "\r\rYour current condition has no figure at 1 of the 3 motion steps: the two are compared at the "
             "other 2." +
             question},
        {"bound at dive -1 and 0", [](const Seen& s) { return std::fabs(s.x) < 1e-9 && s.dive < 0.5; },
         "The program found a condition with:\r\r" + moves +
             "\r\rYour current condition has no figure at 2 of the 3 motion steps, too few left to compare the "
             "two." +
             question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SearchRig t;
        t.toe = [](const Seen& s) {
            if (std::fabs(s.x - 0.1) < 1e-9) return s.dive > 0.5 ? 2.0 : s.dive > -0.5 ? 1.0 : -5.0;
            return s.dive > 0.5 ? -3.0 : 1.0;
        };
        t.binds = c.binds;
        t.Open();
        t.Choose(kRightTie, {0.1, 0}, kInc01, kNone, kOne, kBumpSteerRight);
        t.rig.host.ExpectMessage(c.offer, MsgAnswer::No);
        t.Find();
        t.rig.ExpectNoProblems();
        ASSERT_FALSE(t.rig.host.Prompts().empty());
        EXPECT_EQ(t.rig.host.Prompts().back().text, c.offer);
        EXPECT_EQ(t.Rows(), t.before);
    }
}

// A variation of equal values can come out a hair below 0; it is 0, and that trial wins.
TEST(FindOptimumTest, AVariationOfEqualValuesIsZero) {
    SearchRig t;
    // 35 steps of 3.99 (as a Single) sum to a variance of about -3E-15.
    t.toe = [](const Seen& s) { return std::fabs(s.x - 0.1) < 1e-9 ? 3.99 : s.dive * (1 + s.x); };
    t.Open();
    t.Choose(kRightTie, {0.2, 0}, kInc01, kTwo, kThree, kBumpSteerRight);
    t.rig.host.ExpectMessage(UseQuestion(" 100", {"Right", " .1"}, {"Up", " 0"}, {"Back", " 0"}), MsgAnswer::No);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.form->CalcOutData[2].Caption(), "35");
}

TEST(FindOptimumTest, VariationKindsNeedTwoMotionStepsAndSumKindsOne) {
    SearchRig t;
    t.toe = [](const Seen& s) { return s.x; };
    t.Open();
    t.Choose(kRightTie, {0.2, 0.2}, kInc01, kNone, kNone, kBumpSteerRight);
    t.rig.host.ExpectMessage("needs at least 2 motion steps", MsgAnswer::Ok);
    t.Find();
    EXPECT_EQ(t.rig.batches, 0);
    EXPECT_TRUE(t.rig.form->Loaded());
    EXPECT_EQ(t.rig.form->OptimizeState, 0);

    // A sum over one step is a score: |X| is least at 0 (the current), so nothing is better.
    t.rig.form->Combo1[11].ListIndex = kRollCentreNearest;
    t.rig.host.ExpectMessage(
        "Usually if you choose to adjust Right Tie Rod End you will try to Obtain improved Bump "
        "Steer",
        MsgAnswer::Yes);
    t.rig.host.ExpectMessage("NO condition", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.batches, 5 + 1);
}

TEST(FindOptimumTest, TooManyCombinationsChangesNothing) {
    SearchRig t;
    t.Open();
    t.Choose(kRightTie, {3, 3, 3, 3, 3, 3}, kInc005, kNone, kOne, kBumpSteerRight);  // 121 cubed
    t.rig.host.ExpectMessage("You have requested too many combinations.  Choose a larger 'Increment' and try again.",
                             MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.batches, 0);
    EXPECT_EQ(t.Rows(), t.before);
    EXPECT_TRUE(t.rig.form->Loaded());
    EXPECT_EQ(t.rig.form->OptimizeState, 0);
}

// A run-time fault in a trial's runs rules that trial out and the search goes on; any other
// failure leaves the search with the rows put back and the program's input live again.
TEST(FindOptimumTest, FaultsRuleOutTheTrialAndEveryWayOutRestoresTheRows) {
    SearchRig t;
    // X = -.1 would be the best (.05) but its run faults; X = -.2 is as good.
    t.toe = [](const Seen& s) { return s.dive * (s.x + 0.15); };
    t.fault = [](const Seen& s) { return std::fabs(s.x + 0.1) < 1e-9; };
    t.Open();
    t.Choose(kRightTie, {0.2, 0.2}, kInc01, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage(UseQuestion(" 67", {"Left", " .2"}, {"Up", " 0"}, {"Back", " 0"}), MsgAnswer::No);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.Rows(), t.before);

    SearchRig u;
    u.Open();
    u.Choose(kRightTie, {0.2, 0.2}, kInc01, kNone, kOne, kBumpSteerRight);
    u.rig.onBatch = [&u](std::int16_t&, std::int16_t, std::int16_t) {
        EXPECT_FALSE(u.rig.form->Command3.Enabled());
        u.rig.m.specs.PointSpecText(0, 3, 3) = "garbage";
        throw std::runtime_error("out of memory");
    };
    EXPECT_THROW(FindOptimum(*u.rig.menu), std::runtime_error);
    EXPECT_EQ(u.Rows(), u.before);
    EXPECT_TRUE(u.rig.form->Command3.Enabled());
    EXPECT_FALSE(u.rig.form->Shape3[0].Visible());
}

// While the search runs, the menu's own inputs and every other window take no input; Cancel, Esc
// and the menu's close box ask for a stop.
TEST(FindOptimumTest, OnlyCancelIsLiveWhileItRuns) {
    SearchRig t;
    t.toe = [](const Seen& s) { return s.dive * (s.x - 0.3); };
    Form other(t.rig.host, "frmMain");
    other.Load();
    other.Show();
    t.Open();
    t.Choose(kRightTie, {0.5, 0.5}, kInc01, kNone, kOne, kBumpSteerRight);
    FrmCalcData& f = *t.rig.form;
    f.CalcData[6].Enabled = false;  // as the refresh left it
    bool checked = false;
    t.rig.host.QueueDoEvents([&] {
        EXPECT_FALSE(other.Enabled());
        EXPECT_FALSE(other.UserClose());
        EXPECT_TRUE(other.Loaded());
        for (int k : {1, 8, 11}) EXPECT_FALSE(f.Combo1[k].Enabled()) << k;
        EXPECT_FALSE(f.CalcData[2].Enabled());
        EXPECT_FALSE(f.Command3.Enabled());
        EXPECT_FALSE(f.Command4.Enabled());
        EXPECT_TRUE(f.Command1.Enabled());
        // The action button cannot start a second search.
        const int runs = t.rig.batches;
        f.Command3.UserClick();
        EXPECT_EQ(t.rig.batches, runs);
        // Losing the activation does not close the menu; its close box asks for a stop.
        f.OnDeactivate();
        EXPECT_TRUE(f.Loaded());
        EXPECT_FALSE(f.UserClose());
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(f.OptimizeState, 5);
        checked = true;
    });
    t.rig.host.ExpectMessage("Do you want to stop", MsgAnswer::No);
    t.rig.host.QueueDoEvents([&] { f.UserKeyDown(27, 0); });  // Esc
    t.rig.host.ExpectMessage("Do you want to stop", MsgAnswer::Yes);
    t.rig.host.ExpectMessage("condition", MsgAnswer::No);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(other.Enabled());
    EXPECT_TRUE(f.Combo1[1].Enabled());
    EXPECT_TRUE(f.Command3.Enabled());
    EXPECT_FALSE(f.CalcData[6].Enabled());
    EXPECT_TRUE(f.Loaded());
    // Afterwards the close box closes again.
    EXPECT_TRUE(f.UserClose());
}

// Held motions of a graph set-up do not hold in the search's runs, and are held again after it.
TEST(FindOptimumTest, HeldMotionsAreLetGoWhileItRuns) {
    SearchRig t;
    t.rig.m.sweep.HoldValues[0] = 1.5;
    t.rig.m.sweep.HoldLabels[0] = "Steer";
    t.rig.onBatch = [&t](std::int16_t&, std::int16_t, std::int16_t) {
        EXPECT_EQ(t.rig.m.sweep.HoldValues[0], -999);
        t.rig.m.sweep.SolverResults(0, 0) = 0.0f;
    };
    t.Open();
    t.Choose(kRightTie, {0.1}, kInc01, kNone, kOne, kBumpSteerRight);
    t.rig.host.ExpectMessage("NO condition", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.m.sweep.HoldValues[0], 1.5);
}

// The steering group moves rows 6, 8, 9 and 10 on both sides, the left side's out coordinate the
// other way; the left tie-rod end moves only the left side's row 7, outward by X.
TEST(FindOptimumTest, PointGroupsMoveTheirRowsAndSides) {
    for (const int adjust : {kSteering, kLeftTie}) {
        SCOPED_TRACE(adjust);
        SearchRig t;
        // Best at the trial that moves out by .1 and up by .1 (row 6 right or row 7 left is watched).
        const int row = adjust == kSteering ? 6 : 7;
        const int col = adjust == kSteering ? 0 : 3;
        t.rig.onBatch = [&t, row, col](std::int16_t&, std::int16_t, std::int16_t) {
            Model& m = t.rig.m;
            const double x = Val(m.specs.PointSpecText(0, row, col)) - (row * 10 + col);
            const double y = Val(m.specs.PointSpecText(0, row, col + 1)) - (row * 10 + col + 1);
            m.sweep.SolverResults(0, 0) =
                static_cast<float>(m.sweep.SweepValues[0] * ((x - 0.1) * (x - 0.1) + (y - 0.1) * (y - 0.1) + 0.01));
            m.points.SolveStatus = kSolveOk;
        };
        if (adjust == kLeftTie) {
            for (int c = 0; c < 3; ++c) t.rig.m.specs.PointSpecText(0, 7, c) = Str(70 + c);
            t.before = t.Rows();
        }
        t.Open();
        t.Choose(adjust, {0.1, 0.1, 0.1, 0.1, 0, 0.1}, kInc01, kNone, kOne, kBumpSteerRight);
        t.rig.host.ExpectMessage(
            UseQuestion(" 67", {adjust == kLeftTie ? "Left" : "Right", " .1"}, {"Up", " .1"}, {"Back", " 0"}),
            MsgAnswer::Yes);
        t.Find();
        t.rig.ExpectNoProblems();
        std::vector<std::string> expected = t.before;
        const auto move = [&](int r, int c, double by) { expected[r * 7 + c] = Str(r * 10 + c + by); };
        if (adjust == kSteering) {
            for (int r : {6, 8, 9, 10}) {
                move(r, 0, 0.1);
                move(r, 1, 0.1);
                move(r, 2, 0);
                move(r, 3, -0.1);
                move(r, 4, 0.1);
                move(r, 5, 0);
            }
        } else {
            move(7, 3, 0.1);
            move(7, 4, 0.1);
            move(7, 5, 0);
        }
        EXPECT_EQ(t.Rows(), expected);
    }
}

// Shim trials run the preview and the change for each move that is not 0 (X in/out, Y up/down) on
// the chosen side; the accepted trial hands its amounts through the result captions.
TEST(FindOptimumTest, ShimTrialsAndTheAcceptedShim) {
    SearchRig t;
    t.rig.m.session.SuspensionType = 0;
    struct Job {
        std::int16_t job, side, direction, solving;
        double amount;
        std::string out0, out1;
    };
    std::vector<Job> jobs;
    t.rig.onCall = [&](std::int16_t&, std::int16_t job) {
        Session& s = t.rig.m.session;
        jobs.push_back({job, s.CalcSide, s.ShimDirection, s.CalcMenuSolving, s.PrimaryMotion, t.rig.link.CalcOutData[0],
                        t.rig.link.CalcOutData[1]});
        t.rig.m.points.SolveStatus = kSolveOk;
        // The change job writes the up/down shim into the right upper pivot's height.
        if (job == 2 && s.ShimDirection == 1) t.rig.m.specs.PointSpecText(0, 1, 1) = Str(11 + s.PrimaryMotion);
    };
    t.rig.onBatch = [&t](std::int16_t&, std::int16_t, std::int16_t) {
        Model& m = t.rig.m;
        const double y = Val(m.specs.PointSpecText(0, 1, 1)) - 11;
        m.sweep.SolverResults(0, 4) = static_cast<float>(m.sweep.SweepValues[0] * (y - 0.1) * (y - 0.1) + 5);
        m.sweep.SolverResults(0, 3) = 0.0f;
        m.points.SolveStatus = kSolveOk;
    };
    t.Open();
    t.Choose(kRightShims, {0, 0, 0.1, 0}, kInc01, kNone, kOne, 1);
    t.rig.host.ExpectMessage(UseQuestion(" 100", {"Right", " 0"}, {"Up", " .1"}, {"Back", " 0"}), MsgAnswer::Yes);
    t.Find();
    t.rig.ExpectNoProblems();
    // Trial Y = .1: preview and change up/down on the right side; trial 0: nothing; then the
    // accepted trial with its amounts in the captions and the optimiser's own amounts off.
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(jobs[0].job, 1);
    EXPECT_EQ(jobs[1].job, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(jobs[i].side, 1);
        EXPECT_EQ(jobs[i].direction, 1);
        EXPECT_EQ(jobs[i].amount, 0.1);
    }
    EXPECT_EQ(jobs[1].solving, 1);
    EXPECT_EQ(jobs[3].job, 2);
    EXPECT_EQ(jobs[3].solving, 0);
    EXPECT_EQ(jobs[3].out0, " .1");
    EXPECT_EQ(jobs[3].out1, " .1");
    EXPECT_EQ(t.Cell(1, 1), " 11.1");
    EXPECT_EQ(t.rig.m.session.CalcMenuSolving, 0);
    EXPECT_FALSE(t.rig.form->Loaded());
}

// The shim jobs write the side's new camber and caster into result boxes 2 and 4, and the accepted
// shim its amounts into boxes 0 and 1; boxes 1 and 2 show the search's two counts all the while.
TEST(FindOptimumTest, ShimTrialsLeaveTheCountsShown) {
    SearchRig t;
    t.rig.m.session.SuspensionType = 0;
    t.rig.onCall = [&t](std::int16_t&, std::int16_t) {
        t.rig.link.CalcOutData[2] = "-4.15";
        t.rig.link.CalcOutData[4] = "5.55";
        t.rig.m.points.SolveStatus = kSolveOk;
    };
    std::set<std::string> shown;
    t.rig.onBatch = [&t, &shown](std::int16_t&, std::int16_t, std::int16_t) {
        Model& m = t.rig.m;
        shown.insert(t.rig.form->CalcOutData[1].Caption() + " / " + t.rig.form->CalcOutData[2].Caption());
        m.sweep.SolverResults(0, 4) =
            static_cast<float>(m.sweep.SweepValues[0] * (Val(m.specs.PointSpecText(0, 1, 1)) - 11));
        m.sweep.SolverResults(0, 3) = 0.0f;
        m.points.SolveStatus = kSolveOk;
    };
    t.Open();
    t.Choose(kRightShims, {0, 0, 0.1, 0}, kInc01, kNone, kOne, 1);
    t.rig.host.ExpectMessage("found NO condition", MsgAnswer::Ok);
    t.Find();
    t.rig.ExpectNoProblems();
    // Two settings (up .1 and 0) over three dive steps.
    EXPECT_EQ(shown, std::set<std::string>{"2 / 3"});
    EXPECT_TRUE(t.rig.form->Loaded());
}

}  // namespace
}  // namespace kv::testing_calc
