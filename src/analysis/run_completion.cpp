// The subroutines that the run's steps share (binding record, side references, static results,
// swing arms, roll centre from the slopes, number formats, grid rows, animation buttons), the
// completion messages at the end of an interactive run, and the error exit.
#include <algorithm>
#include <cctype>

#include "analysis/analysis_run.h"
#include "analysis/result_display.h"
#include "kernel/line_2d.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

const char* const kGainNote = " (while doing gain calculations)";

// Over the drawing of a run that ended without results where no part has no length: the points
// typed give the suspension no position.
const char* const kNotWorkedOutWarning = "Suspension Can Not Be\rWorked Out At These Points\rNo Results";

const char* const kBindingExplanation =
    "Binding occurs where links must stretch (for example, when a 10'' Tie Rod must be 11'' long to stay "
    "connected to the spindle at some severe steering angle).  Calculations resulting from Binding conditions "
    "are NOT ACCURATE.";

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Binding

// Each status names the location whose link could not reach: the first centre of the failing
// location, or 99 for a failed link-solver or centre-link steering solve. Only the tie rod and the
// centre-link steering of the front end are steering (and dropped while a steering cell is blank).
std::string AnalysisRun::BindingName() const {
    const bool front = points.SolveRearFlag != 1;
    switch (points.SolveStatus) {
        case kSolveLinkageFailed: return LinkSolveStep == 0 && front ? "Steering Linkage" : "Linkage";
        case 3:  // the outer tie-rod point, from the inner tie-rod point
            return front ? "Steering Tie Rod" : "Tie Rod";
        case 4:  // the upper ball joint from the upper-arm pivots; with a strut, from the strut top
            return session.SuspensionType == kTypeStrut ? "Strut" : "Upper Control Arm";
        case 10:  // the lower ball joint, from the ground point
            return "Lower Control Arm";
        case 20: return "Upper Control Arm";
        case 41:  // a mount on the lower arm
            return "Lower Control Arm Mount";
        case 43:  // a mount on the upper arm
            return "Upper Control Arm Mount";
        case 46:  // the bell crank's rod end, from the rod's arm mount
            return "Push Rod";
        case 61:  // the bell crank's spring end
            return "Bell Crank";
        default: return "Linkage";
    }
}

namespace {

// Whether `list` holds `line` as one of its lines (each starts with a carriage return).
bool ListsLine(const std::string& list, const std::string& line) {
    for (std::size_t at = list.find(line); at != std::string::npos; at = list.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        if (end == list.size() || list[end] == '\r') return true;
    }
    return false;
}

}  // namespace

void AnalysisRun::RecordBinding() {
    if (points.SolveStatus != 0) {
        ++BindingCount;
        BindingNote = Interactive == 1 ? kGainNote : "";
        BindingWhat = BindingName();
        if (Upper(BindingWhat).find("STEER") != std::string::npos && SteeringPointBlank > 0) {
            // A steering link whose points are not all entered.
            --BindingCount;
            return;
        }
        BindingWhere = points.SolveStatus == kSolveLinkageFailed ? " " : Side == kLeftSide ? "Left " : "Right ";
        summary.bindings.push_back({points.SolveStatus == kSolveLinkageFailed ? std::int16_t{0} : Side,
                                    points.SolveStatus, BindingWhat, Interactive == 1});
        // The whole linkage of a solid axle binds both sides at once.
        if (points.SolveStatus == kSolveLinkageFailed) {
            StepSideBound[kRightSide] = StepSideBound[kLeftSide] = true;
        } else if (Side == kRightSide || Side == kLeftSide) {
            StepSideBound[Side] = true;
        }
        if (runMode == kRunInteractive) {
            // Each pass of a run places the wheel again: a place that binds is listed once.
            const std::string line = "\r    " + BindingWhere + BindingWhat + BindingNote;
            if (!ListsLine(BindingList, line)) BindingList += line;
        } else if (runMode > kRunInteractive) {
            RunErrorFlag = 1;  // a batch run with binding has no valid results
        }
    }
    if (RunErrorFlag == 1 && OtherEndPending == 0) AbortRun();
}

// ---------------------------------------------------------------------------------------------
// Side references

// On which side of its arm each arm mount lies, as the X component of the plane-intersection
// direction, and on which side of the plane through the strut top, the lower ball joint and the
// outer tie-rod point a strut's bottom lies: the moved point is then located on the same side. A
// reference whose mount is not used keeps its value.
void AnalysisRun::MeasureSideReferences() {
    if (SolidAxle()) return;
    auto px = [&](int a, int b, int c, int m) {
        double x = 0, y = 0, z = 0;
        kernel.PlaneIntersectionDirection(a, b, c, m, x, y, z);
        return x;
    };
    Guard([&] { Refs.SpringMount = SpringKind == 2 ? px(4, 5, 23, 8) : px(1, 2, 21, 8); });
    if (ShockUsed == 1) Guard([&] { Refs.ShockMount = px(1, 2, 21, 9); });
    if (RollBarUsed == 1) Guard([&] { Refs.BarMount = px(1, 2, 21, 25); });
    if (TravelSensorUsed == 1) Guard([&] { Refs.SensorMount = px(1, 2, 21, 54); });
    if (session.SuspensionType == kTypeStrut) Guard([&] { Refs.StrutBottom = kernel.SideOfCentres(4, 21, 22, 23); });
}

// ---------------------------------------------------------------------------------------------
// Static results, swing arms and the roll centre

void AnalysisRun::StoreStaticResults() {
    const int s = Side;
    Guard([&] { kernel.InstantCentresB[s].Y = kernel.InstantCentres[s].Y; });
    Guard([&] { kernel.InstantCentresB[s].Z = kernel.InstantCentres[s].Z; });
    kernel.InstantCentreDirectionsB[s] = kernel.InstantCentreDirections[s];
    Guard([&] { values.StaticAntiDive[s] = values.AntiDive[s]; });
    Guard([&] { values.StaticAntiSquat[s] = values.AntiSquat[s]; });
    values.StaticFrontSwingArm[s].reset();
    values.StaticSideSwingArm[s].reset();
    Guard([&] { values.StaticFrontSwingArm[s] = FrontSwingArmLength(); });
    Guard([&] { values.StaticSideSwingArm[s] = SideSwingArmLength(); });
    RollCenterFromSlopes(kernel.RollCenterA, kernel.RollCenterB);
    // Every call is at no motion (the reference step, or a display step without motion), so the
    // roll centre is the end's static one.
    points.FileRollCenter(kernel.RollCenterB, kernel.RollCenterA);
}

double SwingArmLength(double wheelPlace, double tireRadius, double centrePlace, double centreHeight) {
    const double across = Checked(centrePlace - wheelPlace);
    const double up = Checked(centreHeight - tireRadius);
    return Sqr(Checked(Checked(across * across) + Checked(up * up)));
}

double AnalysisRun::WheelForeAft() const {
    const int s = Side;
    if (SolidAxle()) return points.WheelCentres(s, kX);
    const PointTable& P = points.PointXYZ;
    return Checked(P(48, kX) - P(28, kX));
}

// Front view: from the tire contact's lateral place at the step (the half track at rest) at
// tire-radius height to the front-view instant centre; none where that centre is at infinity.
std::optional<double> AnalysisRun::FrontSwingArmLength() {
    const int s = Side;
    if (kernel.InstantCentreDirections[s]) return std::nullopt;
    return SwingArmLength(kernel.ScrubTerm[s], points.TireDiameter[s] / 2, kernel.InstantCentres[s].Z,
                          kernel.InstantCentres[s].Y);
}

// Side view: from the wheel's fore-and-aft place at the step (X 0 at rest) at tire-radius height to
// the side-view instant centre; none where that centre is at infinity.
std::optional<double> AnalysisRun::SideSwingArmLength() {
    const int s = Side;
    if (kernel.SideViewDirections[s]) return std::nullopt;
    return SwingArmLength(WheelForeAft(), points.TireDiameter[s] / 2, values.SideViewCentres(s, 1),
                          values.SideViewCentres(s, 2));
}

// Where the two lines that rise from the tire contact centres (at plus and minus the half track)
// with the sides' roll-centre slopes cross. Lines that count as parallel (slopes of equal size and
// opposite sign, to rounding) do not cross: there is no roll centre, and both outputs are emptied.
// Nor have lines that are both level, one line along the ground, a single crossing: both outputs are
// emptied too, and slopes of exactly 0 clear `StrutGeometryFlag`.
void AnalysisRun::RollCenterFromSlopes(std::optional<double>& lateralOffset, std::optional<double>& height) {
    if (SolidAxle()) return;  // a solid axle's roll centre comes from its link geometry
    const double s1 = values.RollCenterSlope[kRightSide];
    const double s2 = values.RollCenterSlope[kLeftSide];
    if (s1 == 0 && s2 == 0) {
        lateralOffset.reset();
        height.reset();
        values.StrutGeometryFlag = 0;
        return;
    }
    const double track = points.HalfTrack[kRightSide] + points.HalfTrack[kLeftSide];
    // Across the front view the right side's line falls at s1 and the left side's rises at s2.
    if (SlopesParallel(-s1, s2)) {
        lateralOffset.reset();
        height.reset();
    } else {
        Guard([&] { lateralOffset = Div(Checked(track * (s1 - s2)), Checked(2 * (s1 + s2))); });
        Guard([&] { height = Div(Checked(track * s1 * s2), Checked(s1 + s2)); });
    }
    values.StrutGeometryFlag = 1;
}

// ---------------------------------------------------------------------------------------------
// Formatting and the grid

const char* AnalysisRun::MagnitudeFormatFor(double value) {
    const double m = std::fabs(value);
    if (m > 1000) return "######0";
    if (m > 100) return "######.0";
    return "######.00";
}

void AnalysisRun::ChooseMagnitudeFormat() { MagnitudeFormat = MagnitudeFormatFor(MagnitudeValue); }

// Columns 2, 3 and 4 whatever the view; the moved value and the change only with "Dynamic".
void AnalysisRun::ShowStaticMovedRow() {
    Grid& grid = frmMain.Grid1;
    const bool dynamic = MovedFiguresShown(*this);
    grid.Col = 2;
    Guard([&] { grid.SetText(Format(RowStaticValue, "####.00")); });
    grid.Col = 3;
    Guard([&] { grid.SetText(dynamic ? Format(RowMovedValue, "####.00") : std::string()); });
    grid.Col = 4;
    // The change between the figures as shown, so that at rest it is 0 and never "-.00".
    const auto shown = [](double v) { return Val(Format(v, "####.00")); };
    Guard([&] {
        grid.SetText(dynamic ? Format(Checked(shown(RowMovedValue) - shown(RowStaticValue)), "####.00")
                             : std::string());
    });
}

void AnalysisRun::RefreshAnimationButtons() {
    const bool stepping = animation.StepByStep != 0;
    frmMain.Command1[0].Enabled = true;
    frmMain.Command1[1].Enabled = stepping;
    frmMain.Command1[2].Enabled = !stepping;
    frmMain.Command1[3].Enabled = stepping;
    frmMain.Command1[4].Enabled = stepping;
    frmMain.SpecData[4].Enabled = stepping;
    frmMain.SpecData[5].Enabled = stepping;
    frmMain.Label12[0].Enabled = stepping;
    frmMain.Label12[1].Enabled = stepping;
}

// ---------------------------------------------------------------------------------------------
// The end of a run

bool AnalysisRun::ShowNoLengthWarning() {
    const std::vector<LinkOfNoLength> entered = EnteredLinks(summary.noLength);
    if (entered.empty()) return false;
    std::string caption;
    for (const LinkOfNoLength& link : entered) caption += NoLengthWords(link) + "\r";
    // An independent end is not solved; a solid axle's figures not worked from the link are those
    // of a solve that bound. A part that places neither leaves the figures as worked: only a
    // binding spoils them.
    const bool placing = !PlacingLinks(summary.noLength).empty();
    if (placing && !SolidAxle()) {
        caption += "No Results";
    } else if (placing || BindingCount > 0) {
        caption += "Results Not Accurate";
    } else {
        caption.pop_back();
    }
    frmMain.ShowRunWarning(caption);
    return true;
}

// Each warning is shown in a message box once, and then only as a label over the drawing until a
// run ends without it. A run started as a box is left shows the labels only: the box comes with
// the next run the person asks for.
void AnalysisRun::ReportRunEnd() {
    const bool boxes = !warningsBesideOnly;
    // The labels of this run first: a message box comes over them, and nothing of the suspension
    // shown before stays over the drawing while one is up.
    const std::string& iteration = points.IterationErrorText;
    if (iteration.empty()) {
        values.IterationWarned = 0;
        frmMain.Label13.Visible = false;
    } else {
        frmMain.Label13.Caption = "Error over " + iteration + " attempts occurred.";
        frmMain.Label13.Visible = true;
    }
    // The binding label stands over every drawing of a run that bound (the end shown again after
    // the other one included); its message comes with the first of them. A link of no length that
    // places the end binds at every step: the label names it in place of the binding, and no
    // message explains a stretch.
    const bool named = ShowNoLengthWarning();
    const bool bindingSaid = named && !PlacingLinks(summary.noLength).empty();
    if (!bindingSaid && BindingCount > 0) {
        if (!named) frmMain.ShowRunWarning("Binding Occured\rResults Not Accurate");
    } else if (!bindingSaid) {
        values.BindingWarned = 0;
        if (!named) frmMain.Label11.Visible = false;
    }

    if (!iteration.empty() && values.IterationWarned == 0 && boxes) {
        values.IterationWarned = 1;
        host.MsgBox("An error greater than " + iteration +
                    " attempts for a solution occurred during calculations.  This means the calculations could "
                    "not arrive at a solution where all answers were better than this.  To change the limits "
                    "for these calculations, click on Preferences at the top of the Main Screen.");
    }
    if (!bindingSaid && BindingCount > 0 && values.BindingWarned == 0 && boxes) {
        BindingNote = std::string("\r\r") + kBindingExplanation;
        host.MsgBox("'Binding' conditions were encountered at the following conditions/locations:\r" + BindingList +
                    BindingNote);
        values.BindingWarned = 1;
    }

    frmMain.SetScreenMousePointer(kPointerDefault);
}

// The error exit: a batch run marks every result channel of both sides as without a figure (the
// step has none, the link fit error included: nothing of an earlier step or sweep is left to be
// read as this one's), an interactive run clears the drawing, the result cells and captions and the
// warning boxes and says why over the drawing (a link of no length named, else, where no link is
// left blank, that the suspension can not be worked out at these points); the run then ends
// without its completion messages.
void AnalysisRun::AbortRun() {
    if (runMode > kRunInteractive) {
        for (int side = 0; side <= 1; ++side) {
            for (int channel = 0; channel < kResultChannels; ++channel) {
                sweep.SolverResults(side, channel) = ResultCell::Failed();
            }
            sweep.SolverWheelTravel[side].reset();
        }
    } else {
        frmMain.Picture1.Cls();
        frmMain.SetScreenMousePointer(kPointerDefault);
        // No figure of the grid or the captions is this run's: none stays from a run before it
        // (of this suspension before an edit, or of the one it replaced).
        BlankMainScreenFigures(frmMain, session);
        // Nor are its filed values (its rates, roll centre and caster) shown with the other end's.
        points.ClearFiledEndValues(points.SolveRearFlag);
        // The warning boxes described the drawing just cleared (the other end's, or this one's
        // before the edit that stopped the run); a link of no length, which stopped it, is named.
        frmMain.Label11.Visible = false;
        frmMain.Label13.Visible = false;
        // An end with a link left blank (an end not filled in) says by its empty cells what is
        // missing; one typed in full whose points give no position is said so.
        const bool linkLeftBlank = EnteredLinks(summary.noLength).size() != summary.noLength.size();
        if (!ShowNoLengthWarning() && !linkLeftBlank) frmMain.ShowRunWarning(kNotWorkedOutWarning);
    }
    frmMain.mnuAdjust.Enabled = false;
    points.SolveStatus = kSolveRunAborted;
    summary.ending = RunEnding::ErrorExit;
    EndRun();
}

}  // namespace kv
