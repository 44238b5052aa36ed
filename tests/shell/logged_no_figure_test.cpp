// A logged channel left empty in a record, played through the program as a person plays a data file
// (the animate tool's Browse with four, nine and fifteen fields, and the data logger's own start),
// in inches and in metric: the whole end is shown as at the last record that has all its channels'
// figures (before the first, at the set-up's rest), its motion boxes show no figure, the maps of the
// playback panel leave out a point without both figures, and the fields without a figure are said.
// Every frame's motion is the one the same file gives with the figures the end keeps written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/frm_calc_data.h"
#include "platform/conv.h"
#include "program_rig.h"
#include "record_forms.h"
#include "shell/start_up.h"

namespace kv::testing_program {
namespace {

constexpr const char* kExample = "Track Car With Sensors";
constexpr int kSamples = 3;

// What the main window showed with a frame (its motion boxes and the playback panel's track map,
// second map and shock figure), and what the samples were solved to.
struct Boxes {
    std::string dive, roll, steer;
    bool binding = false;  // "Binding / Error" shown
};
struct Played {
    std::map<int, Boxes> frames;  // by step
    std::map<int, std::vector<DrawOp>> trackMap, secondMap, shocks;
    std::map<int, std::vector<DrawOp>> drawing;  // the suspension's drawing
    std::map<int, std::string> banner;           // the words over the drawing, where they stand
    double dive[kSamples + 1] = {}, roll[kSamples + 1] = {}, steer[kSamples + 1] = {};
    double rearSteer[kSamples + 1] = {};
};

std::size_t Lines(const std::vector<DrawOp>& ops) {
    return static_cast<std::size_t>(
        std::count_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOpKind::Line; }));
}
// Whether a line of the drawing starts or ends at (x, y).
bool HasLineEnd(const std::vector<DrawOp>& ops, double x, double y) {
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOpKind::Line && ((op.x1 == x && op.y1 == y) || (op.x2 == x && op.y2 == y));
    });
}

// `played` (a file with fields left empty) against `full` (the same file with the figures the end
// keeps written in): each sample solved to the same motion, and the same boxes shown but for those
// of frame `held`, which show no figure.
void ExpectPlayedAsWithTheKeptFigures(const Played& played, const Played& full, int held) {
    ASSERT_EQ(played.frames.size(), static_cast<std::size_t>(kSamples));
    ASSERT_EQ(full.frames.size(), static_cast<std::size_t>(kSamples));
    for (int i = 1; i <= kSamples; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_NEAR(played.dive[i], full.dive[i], 0.01);
        EXPECT_NEAR(played.roll[i], full.roll[i], 0.02);
        EXPECT_EQ(played.steer[i], full.steer[i]);
        const Boxes& shown = played.frames.at(i);
        const Boxes& figures = full.frames.at(i);
        EXPECT_EQ(shown.dive, i == held ? "" : figures.dive);
        EXPECT_EQ(shown.roll, i == held ? "" : figures.roll);
        EXPECT_EQ(shown.steer, i == held ? "" : figures.steer);
    }
}

class LoggedNoFigureTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    Model& M() { return app_->TheModel(); }

    // `start` starts the animation; the person then plays it in single steps, pressing Forward
    // at each frame shown, until each of the first three samples has been shown, and then
    // Animate-Off.
    // `onFrame`, where given, is what the person does at each frame shown, before Forward.
    Played Play(const std::function<void()>& start, const std::function<void(int)>& onFrame = {}) {
        Played p;
        int ticks = 0;
        std::function<void()> watch = [&] {
            FrmMain& f = app_->Main();
            Animation& a = M().animation;
            if (a.AnimationStep > 0 && a.AnimSampleCount > 0) {
                if (a.StepByStep == 0) {
                    f.Command1[2].UserClick();  // Single Step
                } else if (a.StepGo == 0) {
                    // Waiting after a frame shown.
                    const int step = static_cast<int>(Val(f.SpecData[4].Text()));
                    if (step >= 1 && step <= kSamples && a.AnimPointData(0, step, kFrontEnd) > kAnimUnsolvedLimit &&
                        !p.frames.count(step)) {
                        p.frames[step] = {f.SpecData[0].Text(), f.SpecData[1].Text(), f.SpecData[2].Text(),
                                          f.Label12[2].Visible()};
                        p.trackMap[step] = f.Picture6.Drawing().Ops();
                        p.secondMap[step] = f.Picture7.Drawing().Ops();
                        p.shocks[step] = f.Picture9.Drawing().Ops();
                        p.drawing[step] = f.Picture1.Drawing().Ops();
                        p.banner[step] = f.Label11.Visible() ? f.Label11.Caption() : "";
                        if (onFrame) onFrame(step);
                    }
                    if (static_cast<int>(p.frames.size()) == kSamples) {
                        for (int i = 1; i <= kSamples; ++i) {
                            p.dive[i] = a.AnimPointData(0, i, kFrontEnd);
                            p.roll[i] = a.AnimPointData(1, i, kFrontEnd);
                            p.steer[i] = a.AnimPointData(2, i, kFrontEnd);
                            p.rearSteer[i] = a.AnimPointData(2, i, kRearEnd);
                        }
                        f.Command1[0].UserClick();  // Animate-Off
                        return;
                    }
                    f.Command1[3].UserClick();  // Forward
                }
            }
            if (++ticks > 200000) {
                ADD_FAILURE() << "the frames were not all shown";
                f.Command1[0].UserClick();
                return;
            }
            host_.QueueTick(watch);
        };
        host_.QueueTick(watch);
        start();
        ExpectNoProblems();
        return p;
    }

    // Animate, the source at list position `source` (1 four fields, 2 nine, 3 fifteen), Browse to
    // `file`, the front end only, Animate; `note`, where given, is said of the file.
    Played PlayByBrowse(int source, const fs::path& file, const std::function<void(int)>& onFrame = {},
                        const std::string& note = "", bool bothEnds = false) {
        return Play(
            [&] {
                app_->Main().mnuAnimate.UserClick();
                FrmCalcData* w = app_->CalcMenuWindow();
                ASSERT_NE(w, nullptr);
                w->Combo1[9].UserSelect(source);
                host_.ExpectFileDialog(FileDialogKind::Open, file.string());
                w->Command8[1].UserClick();
                w->Combo1[11].UserSelect(bothEnds ? 1 : 0);
                if (!note.empty()) host_.ExpectMessage(note, MsgAnswer::Ok);
                w->Command3.UserClick();
            },
            onFrame);
    }
};

// What a field of the records is: the time, a front shock ('R' right, 'L' left), the steering
// ('S'), the track map's y ('Y') or the second map's x ('X'), by record width.
int FieldOf(int width, char role) {
    switch (role) {
        case 'R': return width == 4 ? 2 : width == 9 ? 4 : 9;
        case 'L': return width == 4 ? 3 : width == 9 ? 5 : 10;
        case 'S': return width == 4 ? 4 : width == 9 ? 6 : 11;
        case 'Y': return 3;
        default: return 5;
    }
}

// Three records of `width` fields, the front shocks at .30, .25 and .20 on both sides, the steering
// at .5, .4 and .3 (`steers`) or straight ahead, with the fields of `given` (record from 1, role)
// replaced. The nine-field record is time, distance, engine speed, the right, left and steering
// sensors, the rear right and rear left ones, one unused; the fifteen-field one time, the track
// map's x and y, the second map's y and x, engine speed, distance, speed, the five sensors, brake
// and throttle.
std::string Records(int width, bool steers, const std::map<std::pair<int, char>, std::string>& given) {
    const char* const shocks[] = {".30", ".25", ".20"};
    const char* const steering[] = {".5", ".4", ".3"};
    std::string text;
    for (int i = 1; i <= kSamples; ++i) {
        const std::string s = shocks[i - 1];
        const std::string steer = steers ? steering[i - 1] : "0";
        const std::string time = "0." + std::to_string(i - 1);
        std::vector<std::string> fields;
        if (width == 4) {
            fields = {time, s, s, steer};
        } else if (width == 9) {
            fields = {time, std::to_string(10 * i), "5000", s, s, steer, ".1", ".1", "1"};
        } else {
            fields = {time,
                      std::to_string(50 * i),
                      std::to_string(-30 * i),
                      "-.5",
                      ".25",
                      "5000",
                      std::to_string(10 * i),
                      "60",
                      s,
                      s,
                      steer,
                      ".1",
                      ".1",
                      "20",
                      "80"};
        }
        for (const auto& [at, value] : given) {
            if (at.first == i) fields[static_cast<std::size_t>(FieldOf(width, at.second) - 1)] = value;
        }
        for (std::size_t k = 0; k < fields.size(); ++k) text += (k ? "," : "") + fields[k];
        text += "\r\n";
    }
    return text;
}

// Each width of file, chosen by Browse, with a front shock or the steering of a record empty, or
// both front shocks and the steering of the first record: every frame is solved as the same file
// with the end's figures of the record before written in (at rest before the first), never as a
// shock at rest in the middle of the run (a roll of about .5 degree where the second right shock of
// .30, .25, .20 on both sides is empty) nor one shock's old figure against the other's new one. The
// held frame's boxes show no figure, and every other frame shows its figures; the empty fields are
// said. With fifteen fields, a map figure left empty leaves its record no point on that map, where
// one stood at 0, and moves nothing.
TEST_P(LoggedNoFigureTest, AGapInAChannelHoldsTheWholeEndAndItsBoxesShowNone) {
    struct Case {
        const char* name;
        bool steers;
        std::vector<std::pair<int, char>> empty;  // (record, role)
        int held;                                 // the frame held at the record before, or 0
    };
    const Case cases[] = {
        {"the second right shock", false, {{2, 'R'}}, 2},
        {"the second left shock", false, {{2, 'L'}}, 2},
        {"the second steering", true, {{2, 'S'}}, 2},
        {"the first record's shocks and steering", true, {{1, 'R'}, {1, 'L'}, {1, 'S'}}, 1},
        {"the second track map y and second map x", false, {{2, 'Y'}, {2, 'X'}}, 0},
    };
    const char* const shocks[] = {"0", ".30", ".25", ".20"};
    const char* const steering[] = {"0", ".5", ".4", ".3"};
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", kExample);
    app_->Main().Command1[8].UserClick();  // the front on display
    const fs::path file = temp_.path() / "run.txt";
    for (const int width : {4, 9, 15}) {
        for (const Case& c : cases) {
            const bool maps = c.empty.front().second == 'Y';
            if (maps && width != 15) continue;
            SCOPED_TRACE(std::to_string(width) + " fields, " + c.name);
            std::map<std::pair<int, char>, std::string> empty, kept;
            for (const auto& e : c.empty) empty[e] = "";
            // The held record gets the end's figures of the record before (at rest before the first).
            if (c.held) {
                const int before = c.held - 1;
                kept[{c.held, 'R'}] = kept[{c.held, 'L'}] = shocks[before];
                kept[{c.held, 'S'}] = c.steers ? steering[before] : "0";
            }
            const int source = width == 4 ? 1 : width == 9 ? 2 : 3;
            testing_main::WriteBytes(file, Records(width, c.steers, empty));
            // Said: how many fields hold no figure, and the first (a record a line, from line 1).
            const auto first = c.empty.front();
            const Played played = PlayByBrowse(
                source, file, {},
                "The file " + file.string() + " holds " + std::to_string(c.empty.size()) +
                    (c.empty.size() == 1 ? " field" : " fields") + " without a figure; the first is field " +
                    std::to_string(FieldOf(width, first.second)) + " on line " + std::to_string(first.first) +
                    ": \"\".");
            testing_main::WriteBytes(file, Records(width, c.steers, kept));
            const Played full = PlayByBrowse(source, file);
            ExpectPlayedAsWithTheKeptFigures(played, full, c.held);
            // By hand: with both front shocks alike and the wheels straight the car does not roll,
            // whichever shock has a gap.
            if (!c.steers) {
                for (int i = 1; i <= kSamples; ++i) EXPECT_NEAR(played.roll[i], 0, 0.005) << i;
            }
            // The held frame stands where the frame before it stood (within the sensors' match).
            if (c.held > 1) {
                EXPECT_NEAR(played.dive[c.held], played.dive[c.held - 1], 0.02);
                EXPECT_NEAR(played.roll[c.held], played.roll[c.held - 1], 0.02);
                EXPECT_EQ(played.steer[c.held], played.steer[c.held - 1]);
            }
            // The track map's trace and the second map's, drawn whole with every frame: record 2 at
            // (100, -60) and (.25, -.5), or nowhere.
            for (int i = 1; i <= kSamples && width == 15; ++i) {
                SCOPED_TRACE("frame " + std::to_string(i));
                EXPECT_EQ(Lines(played.trackMap.at(i)) + (maps ? 1 : 0), Lines(full.trackMap.at(i)));
                EXPECT_EQ(Lines(played.secondMap.at(i)) + (maps ? 1 : 0), Lines(full.secondMap.at(i)));
                EXPECT_EQ(HasLineEnd(played.trackMap.at(i), 100, -60), !maps);
                EXPECT_FALSE(HasLineEnd(played.trackMap.at(i), 100, 0));
                EXPECT_FALSE(HasLineEnd(played.secondMap.at(i), 0, -0.5));
            }
        }
    }
}

// A frame's dive box that shows no figure, clicked into and left as it stands, is no entry: the dive
// typed before the animation stays in use, where the box was read as a dive of 0.
TEST_P(LoggedNoFigureTest, ABoxWithoutAFigureLeftAsItStandsKeepsTheValueInUse) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", kExample);
    FrmMain& f = app_->Main();
    f.Command1[8].UserClick();                            // the front on display
    if (f.Check3D1.Value() != 1) f.Check3D1.UserClick();  // "Dynamic"
    f.SpecData[0].UserFocus();
    f.SpecData[0].UserEdit("1");
    f.SpecData[2].UserFocus();
    ASSERT_EQ(M().session.MotionInputs[0], 1.0);
    const fs::path file = temp_.path() / "run.txt";
    testing_main::WriteBytes(file, Records(4, false, {{{2, 'R'}, ""}}));
    std::string shown;
    PlayByBrowse(
        1, file,
        [&](int step) {
            if (step != 2) return;
            shown = f.SpecData[0].Text();
            f.SpecData[0].UserFocus();
            f.SpecData[2].UserFocus();
        },
        "The file " + file.string() + " holds 1 field without a figure; the first is field 2 on line 2: \"\".");
    EXPECT_EQ(shown, "");
    EXPECT_EQ(M().session.MotionInputs[0], 1.0);
    EXPECT_EQ(Val(f.SpecData[0].Text()), 1.0);
}

// The shipped lap as the data logger hands it over ("/TLW"), its second record's front right shock
// and its 150th record's track map x and second map x left empty: the second frame is the first's
// (the front's figures of record 1, .127 and .127 straight ahead, where the first's right .127 beside
// the second's left .113 rolled the car, and a shock at rest rolled it tenths of a degree), its
// boxes and the panel's shock figure show no figure, neither map draws a point for record 150, where
// a point at x 0 stood, and the three fields are said.
TEST_P(LoggedNoFigureTest, TheLoggersHandOffHoldsTheEndAndDrawsNoPointWithoutOne) {
    Start(Metric());
    KeepSettingsFiles();
    app_.reset();
    const std::vector<std::string> lap = test::ShippedLap();
    ASSERT_EQ(lap.size(), 278u);
    // Record `i` (from 1) with its field `k` (from 1) replaced by `value`.
    const auto with = [](std::vector<std::string> records, std::size_t i, int k, const std::string& value) {
        std::string& record = records[i - 1];
        std::size_t from = 0;
        for (int j = 1; j < k; ++j) from = record.find(',', from) + 1;
        record.replace(from, record.find(',', from) - from, value);
        return records;
    };
    const auto play = [&](const std::vector<std::string>& records, const std::string& note = "") {
        std::string bytes = "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n-278\r\n";
        for (const std::string& record : records) bytes += record + "\r\n";
        testing_main::WriteBytes(HandOffFilePath(data_), bytes);
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        if (!note.empty()) host_.ExpectMessage(note, MsgAnswer::Ok);
        const Played p = Play([&] {
            app_ = std::make_unique<Application>(host_, install_, data_);
            ASSERT_TRUE(app_->Run({"/TLW"}));
            app_->Splash().Timer1.Tick();
        });
        EXPECT_EQ(M().animation.AnimSampleCount, 278);
        app_.reset();
        return p;
    };
    // Record 150: "14.9,-266.9,-361.1,0.00,1.09,...".
    const Played played = play(with(with(with(lap, 2, 9, ""), 150, 2, ""), 150, 5, ""),
                               "The file " + HandOffFilePath(data_).string() +
                                   " holds 3 fields without a figure; the first is field 9 on line 4: \"\".");
    const Played full = play(with(with(with(lap, 2, 9, "0.127"), 2, 10, "0.127"), 2, 11, "0.000"));
    ExpectPlayedAsWithTheKeptFigures(played, full, 2);
    EXPECT_NEAR(played.roll[2], played.roll[1], 0.02);
    EXPECT_NEAR(played.dive[2], played.dive[1], 0.02);
    for (int i = 1; i <= kSamples; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Lines(played.trackMap.at(i)) + 1, Lines(full.trackMap.at(i)));
        EXPECT_EQ(Lines(played.secondMap.at(i)) + 1, Lines(full.secondMap.at(i)));
        EXPECT_FALSE(HasLineEnd(played.trackMap.at(i), 0, -361.1));
        EXPECT_FALSE(HasLineEnd(played.secondMap.at(i), 0, 0));
    }
    // The shock figure: its base line alone in the second frame, the four shocks in the first.
    EXPECT_EQ(Lines(played.shocks.at(2)), 1u);
    EXPECT_EQ(Lines(played.shocks.at(1)), 5u);
}

// Steering at 5 cm (2 in) in every record, both ends animated: a four-field file gives the rear the
// front's steering cell, yet the rear has no Steer box and is worked at steer 0, as with fifteen
// fields (whose rear has no steering cell): no frame binds, the front steers as logged and the two
// files play alike.
TEST_P(LoggedNoFigureTest, TheLoggedSteeringMovesTheFrontAloneWithBothEnds) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", kExample);
    app_->Main().Command1[8].UserClick();  // the front on display
    const fs::path file = temp_.path() / "run.txt";
    const std::string steer = Metric() ? "5.0" : "2.0";
    const std::map<std::pair<int, char>, std::string> steering = {
        {{1, 'S'}, steer}, {{2, 'S'}, steer}, {{3, 'S'}, steer}};
    std::map<int, Played> played;
    for (const int width : {4, 15}) {
        SCOPED_TRACE(std::to_string(width) + " fields");
        testing_main::WriteBytes(file, Records(width, false, steering));
        played[width] = PlayByBrowse(width == 4 ? 1 : 3, file, {}, "", true);
        for (int i = 1; i <= kSamples; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            EXPECT_FALSE(played[width].frames.at(i).binding);
            EXPECT_EQ(played[width].steer[i], Val(steer));
            EXPECT_EQ(played[width].rearSteer[i], 0.0);
            EXPECT_EQ(played[width].frames.at(i).steer, Format(Val(steer), "###.00"));
        }
    }
    for (int i = 1; i <= kSamples; ++i) {
        EXPECT_EQ(played[4].frames.at(i).roll, played[15].frames.at(i).roll) << i;
        EXPECT_EQ(played[4].frames.at(i).dive, played[15].frames.at(i).dive) << i;
    }
}

// How many lines the drawing holds in a side's colour (QB colour 9 the right side, 12 the left):
// its wheel, spring and linkage.
long LinesInColour(const std::vector<DrawOp>& ops, int qbColour) {
    return std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOpKind::Line && op.color == QBColor(qbColour);
    });
}

// Steering at 5 in (12.7 cm) in every record of a four-field file, then at .3: the front can not
// take the first (the left side's solve fails there). Each of its frames says so over the drawing,
// naming the end and the steering, also with both ends animated and either on display, and draws
// no line of the left side (no wheel, spring or linkage in its colour, where its wheel stood as a
// large polygon); the right side is drawn.
// Steering it can take plays with no such word and both sides drawn.
TEST_P(LoggedNoFigureTest, ALoggedSteeringTheEndCanNotTakeIsSaidAndNoWheelIsDrawnFromItsFailedSolve) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", kExample);
    app_->Main().Command1[8].UserClick();  // the front on display
    const fs::path file = temp_.path() / "run.txt";
    const std::string steer = Metric() ? "12.7" : "5.0";
    testing_main::WriteBytes(file, Records(4, false, {{{1, 'S'}, steer}, {{2, 'S'}, steer}, {{3, 'S'}, steer}}));
    const Played bound = PlayByBrowse(1, file);
    for (int i = 1; i <= kSamples; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_TRUE(bound.frames.at(i).binding);
        EXPECT_EQ(bound.banner.at(i), "Front: Logged Steering " + Format(Val(steer), "###.00") +
                                          (Metric() ? " cm" : "\"") + "\rCan Not Be Taken");
        EXPECT_EQ(LinesInColour(bound.drawing.at(i), 12), 0);
        EXPECT_GT(LinesInColour(bound.drawing.at(i), 9), 0);
    }
    // Both ends animated: the front is named whichever end is on display, where nothing was said
    // over the front and the rear's shocks were said over the rear.
    for (const int shown : {kFrontEnd, kRearEnd}) {
        SCOPED_TRACE(shown == kFrontEnd ? "both ends, the front shown" : "both ends, the rear shown");
        app_->Main().Command1[shown == kFrontEnd ? 8 : 9].UserClick();
        const Played both = PlayByBrowse(1, file, {}, "", true);
        for (int i = 1; i <= kSamples; ++i) {
            EXPECT_EQ(both.banner.at(i), bound.banner.at(1)) << "frame " << i;
        }
    }
    app_->Main().Command1[8].UserClick();
    testing_main::WriteBytes(file, Records(4, true, {}));
    const Played taken = PlayByBrowse(1, file);
    for (int i = 1; i <= kSamples; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_FALSE(taken.frames.at(i).binding);
        EXPECT_EQ(taken.banner.at(i), "");
        EXPECT_GT(LinesInColour(taken.drawing.at(i), 12), 0);
        EXPECT_GT(LinesInColour(taken.drawing.at(i), 9), 0);
    }
}

// The lines and circles of the drawing, counted by kind and colour.
std::map<std::pair<DrawOpKind, Color>, long> OpsByColour(const std::vector<DrawOp>& ops) {
    std::map<std::pair<DrawOpKind, Color>, long> counts;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOpKind::Line || op.kind == DrawOpKind::Circle) ++counts[{op.kind, op.color}];
    }
    return counts;
}

// A steering of 5 in (12.7 cm) one way binds the left side, the other way the right side; in each
// view, every frame draws nothing of the side that bound (no line in its light or dark colour, no
// joint or sensor end) and all the rest as a frame the front takes (straight ahead) draws it: the
// chassis outline and the rack in grey, the other side's joints, arms, wheel and markers in its
// colours, the view's arrow in the foreground colour, and the anti-roll bar across the car in green
// with the drop link of the side that stands, its other drop link gone. Where the right side bound,
// the outline, the left side's joints, the bar and the arrow went with it.
TEST_P(LoggedNoFigureTest, ASideWhoseSolveBoundTakesOnlyItsOwnPiecesOffTheDrawing) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", kExample);
    FrmMain& f = app_->Main();
    f.Command1[8].UserClick();  // the front on display
    const fs::path file = temp_.path() / "run.txt";
    const char* const views[] = {"front", "side", "top"};
    for (int view = 0; view <= 2; ++view) {
        SCOPED_TRACE(std::string(views[view]) + " view");
        f.Label1[view].UserClick();
        ASSERT_EQ(M().session.ViewMode, view);
        testing_main::WriteBytes(file, Records(4, false, {}));
        const Played taken = PlayByBrowse(1, file);
        const auto whole = OpsByColour(taken.drawing.at(1));
        const Color foreground = f.Picture1.ForeColor();
        for (const int sign : {1, -1}) {
            // 5 in to the left binds the left side (light 12, dark 4), to the right the right side
            // (light 9, dark 1).
            const bool leftBound = sign > 0;
            SCOPED_TRACE(leftBound ? "the left side bound" : "the right side bound");
            const std::string steer = (sign < 0 ? "-" : "") + std::string(Metric() ? "12.7" : "5.0");
            testing_main::WriteBytes(file,
                                     Records(4, false, {{{1, 'S'}, steer}, {{2, 'S'}, steer}, {{3, 'S'}, steer}}));
            const Played bound = PlayByBrowse(1, file);
            const Color boundColours[] = {QBColor(leftBound ? 12 : 9), QBColor(leftBound ? 4 : 1)};
            const Color standingColour = QBColor(leftBound ? 9 : 12);
            for (int i = 1; i <= kSamples; ++i) {
                SCOPED_TRACE("frame " + std::to_string(i));
                ASSERT_TRUE(bound.frames.at(i).binding);
                // Its ball joints and sensor ends are the circles of its colours; a marker of its
                // centre at rest (rimmed in its colour) is no piece of the solve that bound.
                const double joint = 0.6 * (Metric() ? 2.54 : 1);
                const double sensorEnd = 0.2 * (Metric() ? 2.54 : 1);
                for (const DrawOp& op : bound.drawing.at(i)) {
                    if (op.color != boundColours[0] && op.color != boundColours[1]) continue;
                    EXPECT_NE(op.kind, DrawOpKind::Line) << op.x1 << ", " << op.y1;
                    if (op.kind == DrawOpKind::Circle) {
                        EXPECT_GT(std::fabs(op.radius - joint), 1e-9) << op.x1 << ", " << op.y1;
                        EXPECT_GT(std::fabs(op.radius - sensorEnd), 1e-9) << op.x1 << ", " << op.y1;
                    }
                }
                const auto drawn = OpsByColour(bound.drawing.at(i));
                const auto count = [](const auto& counts, DrawOpKind kind, Color colour) {
                    const auto at = counts.find({kind, colour});
                    return at == counts.end() ? 0L : at->second;
                };
                EXPECT_EQ(count(drawn, DrawOpKind::Line, QBColor(7)), count(whole, DrawOpKind::Line, QBColor(7)));
                EXPECT_EQ(count(drawn, DrawOpKind::Line, foreground), count(whole, DrawOpKind::Line, foreground));
                EXPECT_EQ(count(drawn, DrawOpKind::Circle, standingColour),
                          count(whole, DrawOpKind::Circle, standingColour));
                EXPECT_GT(count(drawn, DrawOpKind::Line, standingColour), 0);
                ASSERT_EQ(count(whole, DrawOpKind::Line, QBColor(10)), 3);
                EXPECT_EQ(count(drawn, DrawOpKind::Line, QBColor(10)), 2);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, LoggedNoFigureTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv::testing_program
