// The sweep driver, the output list and the series label.
#include "analysis/sweep_driver.h"

#include <cmath>
#include <optional>
#include <vector>

#include "analysis/analysis.h"
#include "model/run_codes.h"
#include "model/sweep_set_up.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

// The names a sweep gives the channels, each with its trailing blank; channels 0 and 5 take their
// "ToeOut" forms with the toe-out preference, and channel 5 names the length unit in use.
constexpr std::array<const char*, kResultChannels> kChannelNames = {
    "ToeIn deg ", "Caster ",   "Camber ",    "RC Lt/Rt ", "RC Ht ",    "ToeIn,in ", "Scrub ",    "Ackr Er ",
    "Trail ",     "AntiDive ", "AntiSquat ", "F SpAng ",  "S SpAng ",  "Sprng MR ", "Shock MR ", "R Bar MR ",
    "Sensr MR ",  "F SwArm ",  "S SwArm ",   "Axle Ang ", "Axl Lead ", "Binding ",
};

// The output list's names: the same channels as the user reads them in the calculation menu.
// None may contain "End", which the menu takes for the end of its list.
constexpr std::array<const char*, kResultChannels> kDataList = {
    "Toe In, deg",
    "Caster, deg",
    "Camber, deg",
    "Roll Center, Lateral",
    "Roll Center, Height",
    "Toe In, as a Length",
    "Scrub",
    "Ackermann Error, deg",
    "Trail",
    "Anti-Dive, %",
    "Anti-Squat, %",
    "Spring Angle, Front View, deg",
    "Spring Angle, Side View, deg",
    "Spring Motion Ratio",
    "Shock Motion Ratio",
    "Anti-Roll Bar Motion Ratio",
    "Travel Sensor Motion Ratio",
    "Front View Swing Arm",
    "Side View Swing Arm",
    "Axle Angle, deg",
    "Axle Lead",
    "Binding, Link Fit Error",
};

constexpr int kPrefToeOut = kPrefToeSign;  // 1: toe is shown as toe out
constexpr const char* kDataListFile = "calc\\datalist.txt";

// "Toe In..." reads "Toe Out..." with the toe-out preference.
std::string ToeWording(std::string line, bool toeOut) {
    if (toeOut && line.size() >= 6 && line.compare(0, 6, "Toe In") == 0) line = "Toe Out" + line.substr(6);
    return line;
}

// The wheel travel of one side at each point of a line, as the runs left it.
using LineTravel = std::array<std::optional<double>, kSweepMaxPoints>;

// A motion ratio is a length change over the wheel's travel from rest, so a point where the wheel
// moved too little (the rest point, and small steps either side of it) forms none (NoTravel). Its
// figure is the central difference over the nearest points either side of it on the line that have
// a ratio: the change of the part's length between them (each the ratio times its travel) over the
// change of the wheel's travel between them. With no such point on one side it keeps no figure.
// Only the figures the runs worked out are used, never one formed here.
void FormRatiosAcrossSmallTravel(BoundedArray2<ResultCell, 0, kSweepPoints - 1, 0, kSweepRows - 1>& table, int row,
                                 const LineTravel& travel, int points) {
    std::vector<bool> worked(static_cast<std::size_t>(points));
    for (int p = 0; p < points; ++p) {
        worked[static_cast<std::size_t>(p)] = table(p, row).HasFigure() && travel[static_cast<std::size_t>(p)];
    }
    auto nearest = [&](int from, int step) {
        for (int p = from; p >= 0 && p < points; p += step) {
            if (worked[static_cast<std::size_t>(p)]) return p;
        }
        return -1;
    };
    for (int p = 0; p < points; ++p) {
        ResultCell& cell = table(p, row);
        if (cell.kind() != ResultCell::Kind::NoTravel) continue;
        const int b = nearest(p - 1, -1);
        const int a = nearest(p + 1, 1);
        if (b < 0 || a < 0) continue;
        const double tb = *travel[static_cast<std::size_t>(b)];
        const double ta = *travel[static_cast<std::size_t>(a)];
        SkipOnFault([&] {
            const double change = Checked(table(a, row).Value() * ta - table(b, row).Value() * tb);
            cell = static_cast<float>(Div(change, Checked(ta - tb)));
        });
    }
}

// The sign of a step turned to point from the start to the end value.
bool TurnStep(float start, float end, float& step) {
    if ((step > 0 && start > end) || (step < 0 && start < end)) {
        step = -step;
        return true;
    }
    return false;
}

}  // namespace

std::vector<int> SweepChannels(const SweepResults& sweep, std::int16_t kind) {
    const bool graph = kind == kSweepGraph;
    if (graph && Val(sweep.GraphSettings[kSetUpRcGraph]) == 1) return {kChannelRollCentreLateral};
    std::vector<int> channels;
    for (int k = 0; k < kResultChannels; ++k) {
        if (graph) {
            if (sweep.GraphOutputsSelected[k] == 1) return {k};
        } else if (sweep.ReportOutputsSelected[k] == 1) {
            channels.push_back(k);
            if (channels.size() == kReportMaxOutputs) break;
        }
    }
    if (channels.empty()) channels = {kChannelToe};
    return channels;
}

namespace {

class Sweep {
  public:
    Sweep(Analysis& analysis, Model& model, Host& host, std::int16_t kind)
        : analysis_(analysis), model_(model), host_(host), sw_(model.sweep), graph_(kind == kSweepGraph) {}

    void Run(std::int16_t& pointsOut, std::int16_t& linesOut) {
        sw_.ClearGraphResults();
        sw_.NoLengthLinks.clear();
        for (int i = 0; i < kSetUpItems; ++i) S_[i] = Item(i);
        SideText();
        Channels();
        // A graph of the roll centre (one figure for both sides) draws one line without a side. A
        // report keeps the sides chosen for every channel it lists, the roll centre's too, so that
        // each column says its side and none is taken from the other side unsaid.
        if (rcGraph_ || (graph_ && IsRollCentreChannel(channels_.front()))) side_ = "";
        XMotion();
        LineMotion();
        equals_ = graph_ ? "=" : " =";
        sw_.SweepCounter = static_cast<std::int16_t>(channels_.size());
        Lines();
        Title();
        pointsOut = p_;
        linesOut = L_;
        sw_.SweepResultCount = p_;
        sw_.SweepColumnCount = L_;
        if (cutShort_) {
            host_.MsgBox("The sweep asks for more lines than one graph or report can hold (" +
                         std::to_string(kSweepMaxLines) + "): only the first " + std::to_string(lineValues_) +
                         " values of its second motion were swept.");
        }
    }

  private:
    std::string& Item(int i) { return graph_ ? sw_.GraphSettings[i] : sw_.ReportSettings[i]; }

    void SideText() {
        if (graph_ && Val(setUp_.Item(kSetUpRcGraph)) == 1) {
            rcGraph_ = true;
            side_ = "Lt";
            return;
        }
        const double side = setUp_.Number(kSetUpSide);
        side_ = side == 0 ? "Lt" : side == 1 ? "Rt" : "Lt & Rt";
    }

    void Channels() { channels_ = SweepChannels(sw_, graph_ ? kSweepGraph : kSweepReport); }

    void XMotion() {
        xKind_ = CInt(setUp_.Number(kSetUpPrimaryMotion));
        if (rcGraph_) {
            sw_.GraphXAxisName = "RC Movement Right";
            units_ = std::string(" ") + model_.prefs.LengthWord();
        } else if (xKind_ == 0) {
            sw_.GraphXAxisName = "Roll";
            units_ = " degrees";
        } else if (xKind_ == 1) {
            sw_.GraphXAxisName = "Dive";
            units_ = std::string(" ") + model_.prefs.LengthWord();
        } else if (xKind_ == 2) {
            sw_.GraphXAxisName = "Steer";
            units_ = std::string(" ") + model_.prefs.LengthWord();
        } else {
            sw_.GraphXAxisName = "";
            units_ = "";
        }
        const SetUpRangeItems& r = kSetUpPrimaryRange;
        float a = CSng(setUp_.Number(r.start));
        float b = CSng(setUp_.Number(r.end));
        float d = CSng(setUp_.Number(r.step));
        if (TurnStep(a, b, d)) Item(r.step) = Trim(StrSingle(d));
        xRange_ = StepRange(setUp_.Number(r.start), setUp_.Number(r.end), setUp_.Number(r.step));
    }

    void LineMotion() {
        lineKind_ = CInt(setUp_.Number(kSetUpSecondaryMotion) - 1);
        if (lineKind_ < 0) {
            lineRange_ = StepRange(0, 0, 1);
            return;
        }
        const SetUpRangeItems& r = kSetUpSecondaryRange;
        float la = CSng(setUp_.Number(r.start));
        float lb = CSng(setUp_.Number(r.end));
        float ld = CSng(setUp_.Number(r.step));
        TurnStep(la, lb, ld);
        Item(r.step) = Trim(StrSingle(ld));
        sw_.SecondaryMotionName = lineKind_ == 0 ? "Roll" : lineKind_ == 1 ? "Dive" : "Steer";
        lineRange_ = StepRange(setUp_.Number(r.start), setUp_.Number(r.end), setUp_.Number(r.step));
        // A step of 0 would never reach the end: the line motion takes its start value alone.
        if (lineRange_.endless) lineRange_ = StepRange(lineRange_.start, lineRange_.start, 0);
    }

    bool BothSides() const { return side_ == "Lt & Rt"; }

    void Lines() {
        const int n = static_cast<int>(channels_.size());
        const int linesPerValue = BothSides() ? 2 * n : n;
        for (std::int64_t line = 0; line < lineRange_.count; ++line) {
            if (L_ + linesPerValue > kSweepMaxLines) {
                cutShort_ = true;
                break;
            }
            sw_.SweepValues[1] = lineKind_ < 0 ? 0.0f : static_cast<float>(lineRange_.At(line));
            p_ = 0;
            for (LineTravel& side : travel_) side.fill(std::nullopt);
            std::int16_t runMode = kRunBatchFirst;
            // A step of 0 between different values never reaches the end: it makes no point.
            const std::int64_t points = xRange_.endless ? 0 : xRange_.count;
            for (std::int64_t point = 0; point < points; ++point) {
                sw_.SweepValues[0] = static_cast<float>(xRange_.At(point));
                std::int16_t first = xKind_, second = lineKind_, job = 0, reference = 0;
                const RunSummary run = analysis_.CalculateSuspension(runMode, first, second, job, reference);
                runMode = kRunBatchNext;  // the later points of the line reuse the loaded specs
                if (const std::vector<LinkOfNoLength> noLength = PlacingLinks(run.noLength); !noLength.empty()) {
                    sw_.NoLengthLinks.clear();
                    for (const LinkOfNoLength& link : noLength) sw_.NoLengthLinks.push_back(LinkOfNoLengthName(link));
                }
                for (int side = 0; side <= 1; ++side) travel_[side][p_] = sw_.SolverWheelTravel[side];
                for (int i = 0; i < n; ++i) {
                    if (p_ == 0) NameRows(i);
                    CopyPoint(i);
                }
                ++p_;
                if (p_ >= kSweepMaxPoints) break;
            }
            for (int i = 0; i < n; ++i) FormRatios(i);
            L_ += linesPerValue;
            ++lineValues_;
        }
    }

    // The names of channel i's lines, at the first point of a line.
    void NameRows(int i) {
        const int c = channels_[i];
        const std::string N = SweepChannelName(c, model_.prefs);
        const std::string B = lineKind_ >= 0 ? "" : N;
        std::vector<int> named;
        auto name = [&](int row, const std::string& text) {
            sw_.GraphResultNames[row] = text;
            named.push_back(row);
        };
        if (BothSides()) {
            name(4 * i + 2 * L_, B + "Lt");
            name(4 * i + 2 * L_ + 2, B + "Rt");
        } else if (side_ == "Rt" || side_ == "Lt") {
            name(2 * i + 2 * L_, B + side_);
        } else {
            name(2 * i + 2 * L_, B);
        }
        if (lineKind_ >= 0) {
            for (int row : named) {
                std::string& s = sw_.GraphResultNames[row];
                s += ", " + sw_.SecondaryMotionName + equals_ + StrSingle(sw_.SweepValues[1]);
                if (!graph_) s = N + "\r" + s;
            }
        }
        // A report lists its channels once, also when a line motion leaves their line names without
        // the channel's name.
        if (!graph_ && L_ == 0) labels_ += Trim(N) + ", ";
    }

    // The ratios of channel i's lines that the line's points formed none of, once the line is swept;
    // each line with its side's travel (left 1, right 0).
    void FormRatios(int i) {
        const int c = channels_[i];
        if (rcGraph_ || !IsRatioChannel(c)) return;
        auto form = [&](int row, int side) {
            FormRatiosAcrossSmallTravel(sw_.GraphResultTable, row, travel_[side], p_);
        };
        if (BothSides()) {
            form(4 * i + 2 * L_ + 1, 1);
            form(4 * i + 2 * L_ + 3, 0);
        } else {
            form(2 * i + 2 * L_ + 1, side_ == "Rt" ? 0 : 1);
        }
    }

    void CopyPoint(int i) {
        const int c = channels_[i];
        auto& table = sw_.GraphResultTable;
        // A channel's cell at this point, as the run left it.
        auto results = [&](int side, int channel) { return sw_.SolverResults(side, channel); };
        const float x = sw_.SweepValues[0];
        if (BothSides()) {
            const int row = 4 * i + 2 * L_;
            table(p_, row) = x;
            table(p_, row + 1) = results(1, c);
            table(p_, row + 2) = x;
            table(p_, row + 3) = results(0, c);
            return;
        }
        const int row = 2 * i + 2 * L_;
        if (rcGraph_) {
            table(p_, row) = results(1, kChannelRollCentreLateral);
            table(p_, row + 1) = results(1, kChannelRollCentreHeight);
        } else {
            table(p_, row) = x;
            table(p_, row + 1) = results(side_ == "Rt" ? 0 : 1, c);
        }
    }

    void Title() {
        std::string title;
        if (rcGraph_) {
            title = "Roll Center Movement";
        } else {
            std::string label;
            if (graph_) {
                label = SweepChannelName(channels_.front(), model_.prefs);
            } else {
                label = Trim(labels_);
                if (!label.empty()) label.pop_back();  // the final comma
            }
            title = side_ + " " + label + ", vs " + sw_.GraphXAxisName + units_;
        }
        sw_.GraphTitle = (model_.points.SolveRearFlag == 1 ? "Rear " : "Front ") + title;
    }

    Analysis& analysis_;
    Model& model_;
    Host& host_;
    SweepResults& sw_;
    const bool graph_;
    // The set-up as the sweep began (a turned step is written to the model's set-up only).
    std::array<std::string, kSetUpItems> S_;
    SweepSetUpView<const std::array<std::string, kSetUpItems>> setUp_{S_};
    bool rcGraph_ = false;
    std::string side_;
    std::vector<int> channels_;
    std::int16_t xKind_ = 0;
    std::string units_;
    SteppedRange xRange_;
    std::int16_t lineKind_ = -1;
    SteppedRange lineRange_;
    std::string equals_;
    std::string labels_;
    std::int16_t p_ = 0;
    std::int16_t L_ = 0;
    int lineValues_ = 0;
    bool cutShort_ = false;
    // The wheel travel of the right (0) and left (1) side at each point of the line being swept.
    std::array<LineTravel, 2> travel_;
};

}  // namespace

void HoldAsSetUp(SweepResults& sweep, std::int16_t kind) {
    const auto hold = [&sweep](const auto& texts) {
        const SweepSetUpView setUp(texts);
        const std::vector<int> held = setUp.HeldMotions();
        for (int i = 0; i <= 1; ++i) {
            const bool holds = static_cast<std::size_t>(i) < held.size();
            sweep.HoldValues[i] = holds ? Val(Trim(setUp.Hold(i))) : kNotHeld;
            if (!holds) continue;
            const int motion = held[static_cast<std::size_t>(i)];
            sweep.HoldLabels[i] = motion == kSweepMotionRoll ? "Roll" : motion == kSweepMotionDive ? "Dive" : "Steer";
        }
    };
    if (kind == kSweepGraph) {
        hold(sweep.GraphSettings);
    } else {
        hold(sweep.ReportSettings);
    }
}

std::string SweepChannelName(int channel, const UserPreferences& prefs) {
    const bool toeOut = prefs.Preferences[kPrefToeOut] == 1;
    if (channel == kChannelToeLength)
        return std::string(toeOut ? "ToeOut," : "ToeIn,") + (prefs.IsMetric() ? "cm " : "in ");
    if (toeOut && channel == kChannelToe) return "ToeOut deg ";
    return kChannelNames.at(static_cast<std::size_t>(channel));
}

const std::array<const char*, kResultChannels>& BuiltInDataList() { return kDataList; }

void ComputeSweepData(Analysis& analysis, Model& model, Host& host, std::int16_t kind, std::int16_t& pointsOut,
                      std::int16_t& linesOut) {
    Sweep(analysis, model, host, kind).Run(pointsOut, linesOut);
}

void LoadDataList(const std::filesystem::path& installFolder, const UserPreferences& prefs,
                  std::span<std::string> lines) {
    const bool toeOut = prefs.Preferences[kPrefToeOut] == 1;
    TextFileReader file;
    bool read = false;
    read = SkipOnFault(
        [&] { file = TextFileReader::OpenInstallationText(installFolder, kDataListFile, kInstallationTextKind); });
    if (!read) {
        for (std::size_t i = 0; i < lines.size() && i < kDataList.size(); ++i)
            lines[i] = ToeWording(kDataList[i], toeOut);
        return;
    }
    for (std::size_t i = 0; i < lines.size() && !file.AtEnd(); ++i) lines[i] = ToeWording(file.LineInput(), toeOut);
}

namespace {

// A value of a series with the digits of a Single; a value beyond the range of a Single keeps all
// its digits.
std::string SeriesValueText(double v) {
    if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) return Str(v);
    return StrSingle(static_cast<float>(v));
}

}  // namespace

std::string SeriesLabel(const SteppedRange& range, std::int16_t multiline) {
    const std::string separator = multiline == 0 ? "  " : "\r";
    const int limit = multiline == 0 ? 5 : 4;
    const std::int64_t count = range.count;
    std::string text;
    for (std::int64_t i = 0; i <= limit - 2 && i + 1 < count; ++i) text += SeriesValueText(range.At(i)) + separator;
    if (count > limit) text += "..." + separator;
    text += SeriesValueText(range.At(count - 1));
    return text;
}

}  // namespace kv
