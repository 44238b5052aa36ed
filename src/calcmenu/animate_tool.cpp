// The animate tool's set-up, refresh, file buttons and action, and the motion script it builds.
#include "calcmenu/animate_tool.h"

#include <algorithm>
#include <cmath>

#include "calcmenu/animation_data_file.h"
#include "calcmenu/calc_menu.h"
#include "calcmenu/tool_steps.h"
#include "files/file_names.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/stepped_range.h"
#include "platform/typed_number.h"

namespace kv {

namespace {

// Rows of the tool.
constexpr int kScriptRows = 8;
constexpr int kSourceRow = 9;
constexpr int kFileRow = 10;
constexpr int kEndsRow = 11;
constexpr int kRows = 11;
// Source list indexes.
constexpr int kScriptSource = 0;
constexpr int kFourFieldSource = 1;
constexpr int kExtraSource = 4;
// Ends list index that animates both ends.
constexpr int kBothEnds = 1;
// Amount cells restored only strictly inside this magnitude: degrees of roll, or inches of dive
// and steer (their centimetres with metric units).
constexpr double kRestoredAmountLimit = 6;
// The motion list's index of Roll, the one angle among the motions.
constexpr int kRollMotion = 1;

// Frame increments of the motions (dive and steer in inches, times the length factor in the units
// in use; roll in degrees), and the closing increments' resolution.
constexpr double kDiveStep = 0.1;
constexpr double kRollStep = 0.2;
constexpr double kSteerStep = 0.1;
constexpr double kClosingResolution = 1000;
constexpr double kClosingUnit = 0.001;

constexpr const char* kBrowseTitle = "Open a Suspension Animation File";
constexpr const char* kBrowseFilter = "All Files (*.*)|*.*";

// Where row `row` is kept with the suspension: a place of its own, shared with no spec.
std::string& Cell(Model& m, int row) { return m.specs.AnimateSettings[row]; }

// What is left of a whole number of frames after rounding noise.
// The frames a move from `from` to `to` by `step` takes, walked as the animation walks it
// (StepRange): a part step takes a frame of its own, so that no frame moves by more than a step.
// The amounts are not yet checked when a script is built: a count beyond what a script may take
// stands as one more than that, which the script's own check then refuses.
long long FrameCount(double from, double to, double step) {
    const SteppedRange move = StepRange(from, to, step);
    if (move.endless || move.Moves() > kMaxScriptSteps) return kMaxScriptSteps + 1;
    return move.Moves();
}

std::array<ScriptSegment, 4> SegmentsOf(FrmCalcData& f) {
    std::array<ScriptSegment, 4> segments;
    for (int k = 1; k <= 4; ++k) {
        segments[static_cast<std::size_t>(k - 1)] = {f.Combo1[2 * k - 1].ListIndex(), f.CalcData[2 * k].Text()};
    }
    return segments;
}

// A target outside its row's limits, said as the menu says it of a typed number; false then.
bool TargetsInRange(CalcMenu& menu, const MotionScript& script) {
    FrmCalcData& f = menu.Window();
    for (int k = 1; k < script.closingSegment; ++k) {
        const int row = 2 * k;
        const TypedNumber typed = CheckTypedNumber(menu.CalcNumberBox(row), f.CalcData[row].Text());
        if (!typed.accepted) {
            menu.AppHost().MsgBox(typed.refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Warning"));
            return false;
        }
    }
    if (script.LastStep() > kMaxScriptSteps) {
        menu.AppHost().MsgBox("This motion script takes " + std::to_string(script.LastStep()) +
                                  " animation steps; at most " + std::to_string(kMaxScriptSteps) +
                                  " can be animated.  Use smaller amounts.",
                              MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Warning"));
        return false;
    }
    return true;
}

// The file sources: the reader, its refusal or its notes.
bool ReadFileSource(CalcMenu& menu) {
    Model& m = menu.TheModel();
    FrmCalcData& f = menu.Window();
    AnimationFileChoice choice;
    choice.sourceIndex = static_cast<std::int16_t>(f.Combo1[kSourceRow].ListIndex());
    choice.fileBox = f.CalcData[kFileRow].Text();
    choice.loggerLinkMode = m.session.LoggerLinkMode;
    choice.loggerFileWide = m.session.LoggerFileWide;
    choice.loggerLinkFile = m.session.LoggerLinkFile;
    const AnimationFileResult result = ReadAnimationDataFile(m.animation, choice);
    if (result.status != AnimationFileStatus::Read) {
        menu.AppHost().MsgBox(result.message);
        return false;
    }
    // Everything said of a file that plays, in one message.
    std::string said;
    for (const std::string& note : result.notes) said += (said.empty() ? "" : "\r\r") + note;
    if (!said.empty()) menu.AppHost().MsgBox(said, MsgButtons::OkOnly, MsgIcon::Exclamation);
    return true;
}

// The live link's sample 1, waiting for the first sample.
bool PrepareLiveLink(CalcMenu& menu) {
    Model& m = menu.TheModel();
    FrmCalcData& f = menu.Window();
    Animation& a = m.animation;
    const DdeClientFields& client = m.session.LoggerClient;
    if (client.DDEML_Server_Type != 1) {
        menu.AppHost().MsgBox(kUnsupportedServer);
        return false;
    }
    if (!menu.Hooks().LoadandSetChannels) {
        menu.AppHost().MsgBox(kNoLiveLink, MsgButtons::OkOnly, MsgIcon::Exclamation);
        return false;
    }
    // The animation waits for samples only once their loop runs: a discovery that failed (its own
    // message said why) starts nothing and leaves the menu open.
    if (client.DDEML_AdvReq_Active == 0) {
        std::int16_t started = 0;
        Step([&] { started = menu.Hooks().LoadandSetChannels(); });
        if (started == 0 || client.DDEML_AdvReq_Active == 0) return false;
    }
    a.StepByStep = 1;
    a.StepGo = 0;
    a.AnimSampleCount = 1;
    a.SizeSamples(1);
    if (f.Combo1[kEndsRow].ListIndex() == kBothEnds) a.BothEndsFlag = 1;
    a.AnimationSource = kAnimFile15OrLive;
    for (int end = 0; end <= 1; ++end) {
        for (int channel = 0; channel <= 3; ++channel) {
            if (channel == 3 && end == 1) continue;
            a.AnimChannelData(channel, 1, end) = "0";
        }
        a.AnimPointData(0, 1, end) = kAnimUnsolved;
    }
    a.AnimTimeData(0, 1) = "0";
    a.AnimTimeData(1, 1) = "0";
    return true;
}

}  // namespace

bool IsScriptAmountRow(int row) { return row >= 2 && row <= kScriptRows && row % 2 == 0; }

void ScriptAmountLimits(NumberBox& box, int motion, double lengthFactor) {
    if (motion == kRollMotion) LengthLimitsAsDegrees(box, lengthFactor);
}

// ---------------------------------------------------------------------------------------------
// The motion script

MotionScript BuildMotionScript(const std::array<ScriptSegment, 4>& segments, double lengthFactor) {
    MotionScript script;
    double total[3] = {0, 0, 0};  // dive, roll, steer
    const double base[3] = {kDiveStep * lengthFactor, kRollStep, kSteerStep * lengthFactor};
    script.counts[0] = 0;
    for (int k = 1; k <= 5; ++k) {
        const auto at = [](int i) { return static_cast<std::size_t>(i); };
        const bool closes =
            k == 5 || segments[at(k - 1)].kind < 0 || (k >= 2 && Trim(segments[at(k - 2)].amount).empty());
        if (closes) {
            script.closingSegment = k;
            // As many frames as the longest return takes; a return too long to count (a script
            // that will be refused) divides by its number of steps.
            double n = 1;
            for (int motion = 0; motion < 3; ++motion) {
                const SteppedRange back = StepRange(total[motion], 0, base[motion]);
                const double frames = back.Moves() < kSteppedRangeCap ? static_cast<double>(back.Moves())
                                                                      : std::fabs(total[motion] / base[motion]);
                n = std::max(n, frames);
            }
            const auto closing = [&](double t) { return std::floor(-t / n * kClosingResolution + 0.5) * kClosingUnit; };
            script.valueA = closing(total[0]);
            script.valueB = closing(total[1]);
            script.valueC = closing(total[2]);
            script.counts[at(k)] =
                script.counts[at(k - 1)] +
                (n > static_cast<double>(kMaxScriptSteps) ? kMaxScriptSteps + 1 : static_cast<long long>(n)) - 1;
            break;
        }
        const ScriptSegment& segment = segments[at(k - 1)];
        const int motion = std::min(segment.kind, 2);
        script.kinds[at(k)] = static_cast<std::int16_t>(std::min(segment.kind + 1, 32767));
        const double target = TypedValue(segment.amount);
        const double step = target - total[motion] < 0 ? -base[motion] : base[motion];
        script.steps[at(k)] = step;
        script.targets[at(k)] = target;
        script.counts[at(k)] = script.counts[at(k - 1)] + FrameCount(total[motion], target, step);
        total[motion] = target;
        if (k == 1) script.counts[1] += 2;
    }
    return script;
}

void StoreMotionScript(Animation& a, const MotionScript& script) {
    for (int k = 1; k <= 6; ++k) {
        a.MotionScriptKinds[k] = script.kinds[static_cast<std::size_t>(k)];
        a.MotionScriptSteps[k] = script.steps[static_cast<std::size_t>(k)];
        a.MotionScriptTargets[k] = script.targets[static_cast<std::size_t>(k)];
    }
    for (int k = 0; k <= 6; ++k)
        a.MotionStepCounts[k] = static_cast<std::int16_t>(script.counts[static_cast<std::size_t>(k)]);
    a.MotionClosingSegment = static_cast<std::int16_t>(script.closingSegment);
    a.AnimationValueA = script.valueA;
    a.AnimationValueB = script.valueB;
    a.AnimationValueC = script.valueC;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void AnimateToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const Session& s = m.session;

    // 1, 2.
    Step([&] {
        f.CalcOutName[0].Visible = false;
        f.CalcOutData[0].Visible = false;
    });
    Step([&] {
        for (Frame* frame : {&f.Frame3D1, &f.Frame3D2, &f.Frame3D3}) frame->Top -= 700;
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top -= 700;
        f.Frame3D2.Top -= 50;
    });
    // 3. The source rows.
    Step([&] {
        f.Combo1[kSourceRow].Left -= 300;
        f.Combo1[kSourceRow].Width += 300;
        f.CalcSpec[kSourceRow].Width -= 300;
        f.CalcData[kFileRow].Left -= 2100;
        f.CalcData[kFileRow].Width += 1300;
        f.CalcData[kFileRow].FontBold = false;
        f.CalcSpec[kFileRow].Width -= 2100;
    });
    // 4. The fifth source.
    Step([&] {
        if (s.LoggerLinkMode > 0) {
            f.Combo1[kSourceRow].AddItem(kHandOffSourceItem);
        } else if (s.LoggerClient.DDEML_Server != 0) {
            f.Combo1[kSourceRow].AddItem(kLiveSourceItem);
        }
    });
    // 5.
    Step([&] {
        f.Combo1[kEndsRow].Left += 1000;
        f.Combo1[kEndsRow].Width -= 1000;
        f.CalcSpec[kEndsRow].Width += 1000;
        f.Height -= 100;
        f.Combo1[kSourceRow].FontBold = false;
    });
    // 6. The rows up, and each restored from its cell.
    for (int i = 1; i <= kRows; ++i) {
        Step([&] {
            const double up = i <= kScriptRows ? 700 : 800;
            f.CalcSpec[i].Top -= up;
            if (i % 2 == 1) {
                f.Combo1[i].Top -= up;
            } else {
                f.CalcData[i].Top -= up;
            }
        });
        Step([&] {
            const std::string& cell = Cell(m, i);
            if (i % 2 == 1) {
                const double v = std::round(Val(cell));
                ComboBox& list = f.Combo1[i];
                if (v >= 0 && v < list.ListCount()) list.ListIndex = static_cast<int>(v);
            } else if (i == kFileRow) {
                f.CalcData[i].Text = s.LoggerLinkMode > 0 ? s.LoggerLinkFile : cell;
            } else {
                const double v = Val(cell);
                const double limit =
                    kRestoredAmountLimit * (f.Combo1[i - 1].ListIndex() == kRollMotion ? 1 : m.prefs.LengthFactor);
                if (v > -limit && v < limit) f.CalcData[i].Text = cell;
            }
        });
    }
    // 7.
    Step([&] {
        f.Height -= 500;
        f.Command3.Caption = "Animate";
        f.Command3.Width -= 700;
    });
    // 8. "Browse" beside the file box, "Clear" beside the action button.
    Step([&] {
        CommandButton& browse = f.Command8[1];
        browse.Visible = true;
        browse.Caption = "Browse";
        browse.Top = f.CalcData[kFileRow].Top();
        browse.Left = f.CalcData[kFileRow].Left() + 2200;
        browse.Width = 800;
        browse.Height = f.CalcData[kFileRow].Height();
        CommandButton& clear = f.Command8[0];
        clear.Visible = true;
        clear.Caption = "Clear";
        clear.Top = f.Command4.Top();
        clear.Height = f.Command4.Height();
        clear.Width = 650;
        clear.Left = f.Command3.Left() + f.Command3.Width() + 50;
    });
    for (int index = 0; index <= 1; ++index) {
        f.Command8[index].OnClick = [&menu, index] { AnimationFileButtons(menu, index); };
    }
    // 9. A data-logger start animates the hand-off file.
    if (s.LoggerLinkMode > 0) {
        Step([&] { f.Combo1[kSourceRow].ListIndex = f.Combo1[kSourceRow].ListCount() - 1; });
    }
}

// ---------------------------------------------------------------------------------------------
// Refresh

void AnimateToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    for (int i = 1; i <= kSourceRow; i += 2) {
        if (f.Combo1[i].ListIndex() == -1) {
            for (int k = i; k <= kFileRow; ++k) {
                if (k % 2 == 0) {
                    f.CalcData[k].Enabled = false;
                } else {
                    f.Combo1[k].Enabled = false;
                }
                f.CalcSpec[k].Enabled = false;
            }
            if (i == 1 || !Trim(f.CalcData[i - 1].Text()).empty()) {
                f.Combo1[i].Enabled = true;
                f.CalcSpec[i].Enabled = true;
            }
            break;
        }
        f.CalcSpec[i].Enabled = true;
        f.Combo1[i].Enabled = true;
        f.CalcSpec[i + 1].Enabled = true;
        f.CalcData[i + 1].Enabled = true;
    }
    f.Combo1[kSourceRow].Enabled = true;
    f.CalcSpec[kSourceRow].Enabled = true;
    const int source = f.Combo1[kSourceRow].ListIndex();
    bool fileRows = false;
    if (source > kScriptSource) {
        for (int k = 1; k <= kScriptRows; ++k) {
            if (k % 2 == 0) {
                f.CalcData[k].Enabled = false;
            } else {
                f.Combo1[k].Enabled = false;
            }
            f.CalcSpec[k].Enabled = false;
        }
        fileRows = source != kExtraSource;
    }
    f.CalcSpec[kFileRow].Enabled = fileRows;
    f.CalcData[kFileRow].Enabled = fileRows;
    f.Command8[1].Enabled = fileRows;
}

// ---------------------------------------------------------------------------------------------
// "Clear" and "Browse"

void AnimationFileButtons(CalcMenu& menu, int index) {
    Model& m = menu.TheModel();
    if (m.session.CalcMenuMode != kCalcAnimate) return;
    FrmCalcData& f = menu.Window();
    if (index == 0) {
        if (f.Combo1[kSourceRow].ListIndex() == kFourFieldSource) {
            f.CalcData[kFileRow].Text = "";
            return;
        }
        // Each list reset is a change of that list, which refreshes the menu.
        for (int k = 1; k <= kScriptRows; k += 2) Step([&] { f.Combo1[k].ListIndex = -1; });
        for (int k = 2; k <= kScriptRows; k += 2) f.CalcData[k].Text = "";
        return;
    }
    if (index != 1) return;
    Session& s = m.session;
    s.ChildDialogOpen = 22;
    std::string folder, name, category;
    SplitFilePath(folder, f.CalcData[kFileRow].Text(), name, category);
    f.BrowseFolder = Trim(folder).empty() ? ProgramFolderText(m) + "/" + kDataLoggerFolder : folder;
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = kBrowseTitle;
    request.filter = kBrowseFilter;
    request.initialFolder = f.BrowseFolder;
    request.flags = kFileMustExist;
    std::optional<std::string> chosen;
    try {
        chosen = menu.AppHost().FileDialog(request);
    } catch (const RunFault&) {
        chosen.reset();
    }
    if (!chosen) {
        s.ChildDialogOpen = 0;
        return;
    }
    s.ChildDialogOpen = 22;
    // The path as chosen: names on this system are case-sensitive.
    if (!chosen->empty()) f.CalcData[kFileRow].Text = *chosen;
    menu.RefreshCalcResults();
}

// ---------------------------------------------------------------------------------------------
// The action

bool AnimateToolAction(CalcMenu& menu) {
    Model& m = menu.TheModel();
    FrmCalcData& f = menu.Window();
    Animation& a = m.animation;
    const int source = f.Combo1[kSourceRow].ListIndex();
    const bool scriptOnly = source <= kScriptSource;

    // The script is checked before anything changes when it is what plays.
    MotionScript script = BuildMotionScript(SegmentsOf(f), m.prefs.LengthFactor);
    if (scriptOnly && !TargetsInRange(menu, script)) return false;
    if (script.LastStep() > kMaxScriptSteps) script = BuildMotionScript({}, m.prefs.LengthFactor);

    // 1. Nothing of the animation before stays: a panel sample or map of an earlier file would
    // index the new samples by the old count.
    a.AnimSampleCount = 0;
    a.ClearLoggedPanel();
    a.AnimationSource = kAnimScript;
    a.LoggerPanelReady = 0;
    a.BothEndsFlag = 0;
    // 2, 3. The source.
    if (!scriptOnly) {
        const bool live =
            m.session.LoggerClient.DDEML_Server != 0 && f.Combo1[kSourceRow].Text() == std::string(kLiveSourceItem);
        if (live) {
            if (!PrepareLiveLink(menu)) return false;
        } else {
            if (f.Combo1[kEndsRow].ListIndex() == kBothEnds) a.BothEndsFlag = 1;
            if (!ReadFileSource(menu)) {
                // The animation is refused: a sample loop left running would feed nothing.
                if (m.session.LoggerClient.DDEML_AdvReq_Active != 0 && menu.Hooks().EndLiveLink)
                    menu.Hooks().EndLiveLink();
                return false;
            }
        }
    }
    // 4. The inputs travel with the suspension.
    for (int i = 1; i <= kRows; ++i) {
        Step([&] { Cell(m, i) = i % 2 == 1 ? Str(f.Combo1[i].ListIndex()) : f.CalcData[i].Text(); });
    }
    // 5. The script, for every source; it plays when there are no samples.
    StoreMotionScript(a, script);
    a.AnimationStep = 1;
    // 6. The logged-data panel for logged channels.
    if (a.AnimationSource == kAnimFile15OrLive && menu.Hooks().ShowLoggedDataPanel) {
        Step([&] { menu.Hooks().ShowLoggedDataPanel(); });
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The track-map settings tool

void TrackMapToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Animation& a = menu.TheModel().animation;
    Step([&] {
        f.CalcOutData[0].Visible = false;
        f.CalcOutName[0].Visible = false;
    });
    Step([&] {
        for (int i = 1; i <= 3; ++i) f.CalcSpec[i].Top -= 500;
        f.Combo1[1].Top -= 500;
        f.CalcData[2].Top -= 500;
        f.Combo1[3].Top -= 500;
    });
    Step([&] {
        for (int i : {1, 3}) {
            f.Combo1[i].Visible = false;
            f.CalcSpec[i].Visible = false;
        }
    });
    Step([&] {
        for (Frame* frame : {&f.Frame3D1, &f.Frame3D2, &f.Frame3D3}) frame->Top -= 500;
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top -= 500;
        f.Height -= 500;
    });
    f.Command3.Caption = "Keep Settings";
    Step([&] { f.Combo1[1].ListIndex = CInt(Val(a.TrackMapSettings[1])); });
    Step([&] { f.CalcData[2].Text = a.TrackMapSettings[2]; });
    Step([&] { f.Combo1[3].ListIndex = CInt(Val(a.TrackMapSettings[3])); });
}

bool TrackMapToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Animation& a = menu.TheModel().animation;
    a.TrackMapSettings[1] = std::to_string(f.Combo1[1].ListIndex());
    a.TrackMapSettings[2] = Trim(f.CalcData[2].Text());
    a.TrackMapSettings[3] = std::to_string(f.Combo1[3].ListIndex());
    return true;
}

}  // namespace kv
