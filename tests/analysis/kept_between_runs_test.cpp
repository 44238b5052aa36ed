// What the analysis keeps from run to run (a side's set-up measurements, its chassis motion, the
// link-length rows the grid shows, the parsed point cells) must leave exactly what working afresh
// leaves: the same runs on two copies of an example, one through the program's analysis (which
// keeps them) and one through runs that keep nothing, agree bit for bit after every run, also when
// a static input of a side, a point cell or a cell of the grid changes between the runs.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "example_model_rig.h"
#include "model/run_codes.h"

namespace kv::test {
namespace {

struct Rig : ExampleModelRig {
    AnalysisSteps steps;
    RunSummary summary;

    Rig(const std::string& name, std::int16_t end, const std::function<void(Rig&)>& edit) {
        Open(name);
        model.session.CurrentEnd = end;
        if (edit) edit(*this);
        ShowEnd(end);
    }
    std::string& EndSpec(int k) { return ExampleModelRig::EndSpec(model.session.CurrentEnd, k); }
    void SetRow(int row, double out, double height, double depth) {
        const double v[3] = {out, height, depth};
        for (int c = 0; c <= 5; ++c) model.specs.PointSpecText(model.session.CurrentEnd, row, c) = NumText(v[c % 3]);
    }

    // A batch run at a dive, a roll and a steer: through the program's analysis when `kept`, else
    // through a run that keeps no measurements from one set-up to the next.
    void Batch(bool kept, std::int16_t runMode, double dive, double roll, double steer) {
        SweepResults& s = model.sweep;
        s.HoldLabels[0] = "Roll";
        s.HoldValues[0] = roll;
        s.HoldLabels[1] = "Steer";
        s.HoldValues[1] = steer;
        s.SweepValues[0] = dive;
        std::int16_t first = 1, second = -1, job = kJobNone, reference = 0;
        if (kept) {
            summary = analysis.CalculateSuspension(runMode, first, second, job, reference);
            return;
        }
        AnalysisRun run(AnalysisContext{model, kernel, host, frmMain, drawing, calcMenu, analysis.Solver(), steps},
                        runMode, first, second, job, reference);
        try {
            run.Execute();
        } catch (const RunEnd&) {}
        summary = run.summary;
    }
};

// Everything the two rigs must agree on after a run.
void ExpectSame(Rig& kept, Rig& fresh, const std::string& where) {
    EXPECT_EQ(kept.model.points.SolveStatus, fresh.model.points.SolveStatus) << where;
    for (int side = 0; side <= 1; ++side) {
        for (int channel = 0; channel < kResultChannels; ++channel) {
            const ResultCell& a = kept.model.sweep.SolverResults(side, channel);
            const ResultCell& b = fresh.model.sweep.SolverResults(side, channel);
            EXPECT_EQ(a.kind(), b.kind()) << where << " side " << side << " channel " << channel;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a.Value()), std::bit_cast<std::uint64_t>(b.Value()))
                << where << " side " << side << " channel " << channel;
        }
    }
    EXPECT_TRUE(kept.model.points.PointXYZ == fresh.model.points.PointXYZ) << where;
    EXPECT_TRUE(kept.model.points.StaticPointXYZ == fresh.model.points.StaticPointXYZ) << where;
    EXPECT_TRUE(kept.model.analysis == fresh.model.analysis) << where;
    const Kernel& k = kept.kernel;
    const Kernel& f = fresh.kernel;
    EXPECT_TRUE(k.RunAxleDiff == f.RunAxleDiff && k.SpindleLength == f.SpindleLength && k.ScrubTerm == f.ScrubTerm &&
                k.SpindleEndDistSq == f.SpindleEndDistSq && k.WheelCentreDistSq == f.WheelCentreDistSq)
        << where;
    for (int link = 0; link <= 90; ++link) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.model.points.LinkLengthsSq[link]),
                  std::bit_cast<std::uint64_t>(fresh.model.points.LinkLengthsSq[link]))
            << where << " link " << link;
    }
    const Grid& a = kept.frmMain.Grid1;
    const Grid& b = fresh.frmMain.Grid1;
    for (int r = 0; r < a.Rows; ++r) {
        for (int c = 0; c < a.Cols; ++c)
            EXPECT_EQ(a.TextMatrix(r, c), b.TextMatrix(r, c)) << where << " cell " << r << ' ' << c;
    }
}

// A bell crank with a push rod (springs 2) or a pull rod (springs 3) and a travel sensor on the
// double A-arm front: the set-up then also copies the sensor mounts and the crank points. The rod
// meets its crank arm square; the spring runs inboard from the crank's other arm.
std::function<void(Rig&)> CrankAndSensor(const char* springs) {
    return [springs](Rig& rig) {
        const bool pull = std::string(springs) == "3";
        rig.EndSpec(4) = springs;
        rig.EndSpec(10) = "1";
        const double axis = pull ? 8 : 16;       // height of the crank's axis
        if (pull) rig.SetRow(15, 23, 15.5, .5);  // the rod's mount 8, on the upper arm
        rig.SetRow(14, 3, axis + 1, .5);         // the spring's chassis mount 6
        rig.SetRow(18, 18, 13, 3);               // sensor on the chassis, 53
        rig.SetRow(19, 20, 6, 3);                // sensor on the arm, 54
        rig.SetRow(20, 12, axis, -1.5);          // crank axis, 56
        rig.SetRow(21, 12, axis, 2.5);           // and 57
        rig.SetRow(22, 10, axis + 1, .5);        // crank's spring end, 58
        if (pull) {
            rig.SetRow(23, 13.4, 5.9, .5);  // crank's rod end, 59
        } else {
            rig.SetRow(23, 13.9, 17.6, .5);
        }
    };
}

// A change between two runs of a batch: of a static input of a side, or of the grid.
struct Change {
    const char* name;
    std::function<void(Rig&)> apply;
};

TEST(KeptBetweenRuns, LeavesWhatWorkingAfreshLeaves) {
    struct Example {
        const char* name;
        std::int16_t end;
        std::function<void(Rig&)> edit;
    };
    const std::vector<Example> examples = {
        {"Double A-Arm Front", 0, nullptr},
        {"Strut Front", 0, nullptr},
        {"Independent Rear", 1, nullptr},
        {"Four-Link Rear", 1, nullptr},
        {"Double A-Arm Front", 0, CrankAndSensor("2")},
        {"Double A-Arm Front", 0, CrankAndSensor("3")},
    };
    // The link-length rows are 55 to 58, in columns 2 to 4 for one side and 6 to 8 for the other.
    const std::vector<Change> changes = {
        {"upper ball joint", [](Rig& r) { r.model.points.RightPointXYZ(23, kY) += 0.25; }},
        {"bar mount", [](Rig& r) { r.model.points.LeftPointXYZ(25, kZ) -= 0.5; }},
        {"link cells",
         [](Rig& r) {
             r.frmMain.Grid1.SetTextMatrix(55, 2, "");
             r.frmMain.Grid1.SetTextMatrix(58, 6, "x");
         }},
        {"sensor mount", [](Rig& r) { r.model.points.LeftPointXYZ(54, kX) += 0.5; }},
        {"crank's rod end", [](Rig& r) { r.model.points.RightPointXYZ(59, kY) -= 0.25; }},
        {"camber", [](Rig& r) { r.model.points.Camber[kLeftSide] += 0.5; }},
        {"rack direction", [](Rig& r) { r.model.analysis.SteeringRackDirection[2] += 0.125; }},
        {"chassis point", [](Rig& r) { r.model.points.RightPointXYZ(6, kY) += 0.5; }},
        {"static toe", [](Rig& r) { r.model.points.StaticToe[kRightSide] += 0.25; }},
        {"a link cell read", [](Rig& r) { EXPECT_FALSE(r.frmMain.Grid1.TextMatrix(56, 3).empty()); }},
        {"half track", [](Rig& r) { r.model.points.HalfTrack[kLeftSide] += 0.5; }},
        {"tire", [](Rig& r) { r.model.points.TireDiameter[kRightSide] += 1; }},
        {"both sides' cells",
         [](Rig& r) {
             for (int row = 55; row <= 58; ++row) {
                 for (int col = 2; col <= 8; ++col) r.frmMain.Grid1.SetTextMatrix(row, col, "");
             }
         }},
    };
    for (const Example& e : examples) {
        const std::string tag = std::string(e.name) + (e.edit ? " edited" : "");
        Rig kept(e.name, e.end, e.edit);
        Rig fresh(e.name, e.end, e.edit);
        kept.Batch(true, kRunBatchFirst, 0.5, 1, 0);
        fresh.Batch(false, kRunBatchFirst, 0.5, 1, 0);
        ExpectSame(kept, fresh, tag + " first");
        int n = 0;
        for (const Change& change : changes) {
            const double dive = -1 + 0.25 * n, roll = 1.5 - 0.5 * n;
            kept.Batch(true, kRunBatchNext, dive, roll, 0.5);
            fresh.Batch(false, kRunBatchNext, dive, roll, 0.5);
            ExpectSame(kept, fresh, tag + " before " + change.name);
            change.apply(kept);
            change.apply(fresh);
            kept.Batch(true, kRunBatchNext, dive, roll, 0.5);
            fresh.Batch(false, kRunBatchNext, dive, roll, 0.5);
            ExpectSame(kept, fresh, tag + " after " + change.name);
            ++n;
        }
    }
}

// The links of no length of a batch's end are those of the points its first run loaded, on every
// later run, and a load judges them anew: a link typed at one point and then typed apart, on an
// independent end (which is not solved) and on a solid axle (which binds).
TEST(KeptBetweenRuns, TheLinksOfNoLengthAreJudgedAnewByEachLoad) {
    struct Example {
        const char* name;
        std::int16_t end;
        int row, onto;  // the right side's row typed onto another row's point, then back
        LinkOfNoLength link;
    };
    const Example examples[] = {
        {"Double A-Arm Front", 0, 0, 1, {kRightSide, EndLink::UpperControlArm}},  // ball joint on its pivot
        {"Four-Link Rear", 1, 4, 5, {kRightSide, EndLink::LowerLink}},            // frame end on the axle end
    };
    for (const Example& e : examples) {
        Rig kept(e.name, e.end, nullptr);
        Rig fresh(e.name, e.end, nullptr);
        std::string typed[3];
        for (int c = 0; c <= 2; ++c) typed[c] = kept.model.specs.PointSpecText(e.end, e.row, c);
        for (const bool apart : {false, true}) {
            for (Rig* rig : {&kept, &fresh}) {
                for (int c = 0; c <= 2; ++c) {
                    rig->model.specs.PointSpecText(e.end, e.row, c) =
                        apart ? typed[c] : rig->model.specs.PointSpecText(e.end, e.onto, c);
                }
            }
            const std::vector<LinkOfNoLength> expected =
                apart ? std::vector<LinkOfNoLength>{} : std::vector<LinkOfNoLength>{e.link};
            const std::string tag = std::string(e.name) + (apart ? " apart" : " at one point");
            std::int16_t mode = kRunBatchFirst;
            for (int n = 0; n < 3; ++n) {
                kept.Batch(true, mode, 0.5 * n, 1, 0);
                fresh.Batch(false, mode, 0.5 * n, 1, 0);
                EXPECT_EQ(kept.summary.noLength, expected) << tag << " run " << n;
                EXPECT_EQ(fresh.summary.noLength, expected) << tag << " run " << n;
                EXPECT_EQ(kept.model.points.SolveStatus == kSolveOk, apart) << tag << " run " << n;
                ExpectSame(kept, fresh, tag + " run " + std::to_string(n));
                mode = kRunBatchNext;
            }
        }
    }
}

// A push or pull rod of no length (the crank's rod end typed at the rod's mount, on one side) leaves
// that side's spring unplaced on every run of a batch, the later runs taking the judging of the
// first: its spring ratio has no figure, the other side's has one, and nothing binds.
TEST(KeptBetweenRuns, ARodOfNoLengthLeavesItsSidesSpringUnplacedOnEveryRun) {
    struct Example {
        const char* springs;
        int side;
        EndLink rod;
    };
    const Example examples[] = {{"2", kRightSide, EndLink::PushRod}, {"3", kLeftSide, EndLink::PullRod}};
    for (const Example& e : examples) {
        const std::function<void(Rig&)> rodAtOnePoint = [&](Rig& rig) {
            CrankAndSensor(e.springs)(rig);
            const int first = e.side == kLeftSide ? 3 : 0;
            for (int c = first; c <= first + 2; ++c) {
                rig.model.specs.PointSpecText(0, 23, c) = rig.model.specs.PointSpecText(0, 15, c);
            }
        };
        Rig kept("Double A-Arm Front", 0, rodAtOnePoint);
        Rig fresh("Double A-Arm Front", 0, rodAtOnePoint);
        const int own = e.side - 1, other = 2 - e.side;
        std::int16_t mode = kRunBatchFirst;
        for (int n = 0; n < 3; ++n) {
            const std::string tag = std::string(EndLinkName(e.rod)) + " run " + std::to_string(n);
            kept.Batch(true, mode, 1 + 0.5 * n, 0.5, 0);
            fresh.Batch(false, mode, 1 + 0.5 * n, 0.5, 0);
            for (Rig* rig : {&kept, &fresh}) {
                EXPECT_EQ(rig->summary.noLength,
                          (std::vector<LinkOfNoLength>{{static_cast<std::int16_t>(e.side), e.rod}}))
                    << tag;
                EXPECT_EQ(rig->model.points.SolveStatus, kSolveOk) << tag;
                EXPECT_FALSE(rig->model.sweep.SolverResults(own, kChannelSpringRatio).HasFigure()) << tag;
                EXPECT_TRUE(rig->model.sweep.SolverResults(other, kChannelSpringRatio).HasFigure()) << tag;
            }
            ExpectSame(kept, fresh, tag);
            mode = kRunBatchNext;
        }
    }
}

// A load parses each point cell once for each text it holds: a cell edited between two loads is
// read anew, on either end.
TEST(KeptBetweenRuns, AnEditedPointCellIsReadAnewByTheNextLoad) {
    Rig kept("Double A-Arm Front", 0, nullptr);
    Rig fresh("Double A-Arm Front", 0, nullptr);
    const struct {
        int end, row, column;
        const char* text;
    } edits[] = {{0, 3, 1, "5.9"}, {0, 0, 4, "17.25"}, {1, 33, 0, "31"}, {0, 33, 3, " 29.5 "}};
    for (const auto& e : edits) {
        for (Rig* rig : {&kept, &fresh}) {
            rig->Batch(rig == &kept, kRunBatchFirst, 0.5, 1, 0);
            rig->model.specs.PointSpecText(e.end, e.row, e.column) = e.text;
            rig->Batch(rig == &kept, kRunBatchFirst, 0.5, 1, 0);
        }
        ExpectSame(kept, fresh, std::string("after ") + e.text);
    }
    EXPECT_EQ(kept.model.points.RightPointXYZ(21, kY), 5.9);
}

// The crank and sensor set-ups above solve: the runs compared there reach the crank and the
// sensor rather than ending at a binding.
TEST(KeptBetweenRuns, TheCrankAndSensorExampleSolves) {
    for (const char* springs : {"2", "3"}) {
        Rig rig("Double A-Arm Front", 0, CrankAndSensor(springs));
        rig.Batch(true, kRunBatchFirst, 0.5, 1, 0);
        EXPECT_EQ(rig.model.points.SolveStatus, kSolveOk) << springs << ' ' << rig.summary.message;
        rig.Batch(true, kRunBatchNext, -1, 1.5, 0.5);
        EXPECT_EQ(rig.model.points.SolveStatus, kSolveOk) << springs << ' ' << rig.summary.message;
        EXPECT_TRUE(rig.model.sweep.SolverResults(0, 0).HasFigure()) << springs;
    }
}

// The rows a type works out from others (an independent rear's, a trailing arm's) follow those
// others on every run of a batch, and a derived cell typed over is written again, as working afresh.
TEST(KeptBetweenRuns, TheTypesDerivedRowsFollowTheRowsTheyAreWorkedFrom) {
    struct Example {
        const char* name;
        int sourceRow, derivedRow;
    };
    const Example examples[] = {{"Independent Rear", 5, 6}, {"Trailing Arm Rear", 1, 4}};
    for (const Example& e : examples) {
        Rig kept(e.name, 1, nullptr);
        Rig fresh(e.name, 1, nullptr);
        const auto expectSameRows = [&](const std::string& where) {
            for (int row = 0; row <= 7; ++row) {
                for (int c = 0; c <= 5; ++c) {
                    EXPECT_EQ(kept.model.specs.PointSpecText(1, row, c), fresh.model.specs.PointSpecText(1, row, c))
                        << e.name << ' ' << where << " row " << row << " column " << c;
                }
            }
            ExpectSame(kept, fresh, std::string(e.name) + ' ' + where);
        };
        const auto both = [&](const std::function<void(Rig&)>& edit, std::int16_t runMode) {
            if (edit) {
                edit(kept);
                edit(fresh);
            }
            kept.Batch(true, runMode, 0.5, 1, 0);
            fresh.Batch(false, runMode, 0.5, 1, 0);
        };
        both(nullptr, kRunBatchFirst);
        both(nullptr, kRunBatchNext);
        expectSameRows("unchanged");
        const std::string before = kept.model.specs.PointSpecText(1, e.derivedRow, 1);
        both([&](Rig& r) { r.model.specs.PointSpecText(1, e.sourceRow, 1) = "3.75"; }, kRunBatchNext);
        expectSameRows("source typed");
        EXPECT_NE(kept.model.specs.PointSpecText(1, e.derivedRow, 1), before) << e.name;
        both([&](Rig& r) { r.model.specs.PointSpecText(1, e.derivedRow, 0) = "99"; }, kRunBatchNext);
        expectSameRows("derived typed over");
        EXPECT_NE(kept.model.specs.PointSpecText(1, e.derivedRow, 0), "99") << e.name;
    }
}

}  // namespace
}  // namespace kv::test
