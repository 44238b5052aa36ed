#include "calcmenu/find_optimum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calcmenu/calc_menu.h"
#include "model/point_tables.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/stepped_range.h"

namespace kv {

namespace {

constexpr double kNoBestScore = 100000;
constexpr std::int16_t kSearching = -5;
constexpr std::int16_t kStopAsked = 5;
constexpr int kMostSettings = 32767;
// What is left of a whole number of steps after rounding noise.
constexpr double kNoise = 1e-9;

// List positions of what is moved.
constexpr int kSteeringGroup = 0;
constexpr int kRightTieRodEnd = 1;
constexpr int kLeftTieRodEnd = 2;
constexpr int kRightShims = 3;
constexpr int kLeftShims = 4;
constexpr int kScoreKinds = 11;

bool SumKind(int kind) { return kind >= 3 && kind <= 7; }

// The point-table rows the search may change (and puts back), as text.
constexpr int kSavedRows = 12;
constexpr int kSavedColumns = 7;
using SavedRows = std::array<std::array<std::string, kSavedColumns>, kSavedRows>;

SavedRows SaveRows(const Model& m) {
    SavedRows saved;
    const int end = m.session.CurrentEnd;
    for (int r = 0; r < kSavedRows; ++r) {
        for (int c = 0; c < kSavedColumns; ++c) saved[r][c] = m.specs.PointSpecText(end, r, c);
    }
    return saved;
}

void RestoreRows(Model& m, const SavedRows& saved) {
    const int end = m.session.CurrentEnd;
    for (int r = 0; r < kSavedRows; ++r) {
        for (int c = 0; c < kSavedColumns; ++c) m.specs.PointSpecText(end, r, c) = saved[r][c];
    }
}

// Puts the saved rows back when the search leaves by any way but an accepted trial.
class RowGuard {
  public:
    RowGuard(Model& m, const SavedRows& saved) : m_(m), saved_(saved) {}
    ~RowGuard() {
        if (!kept_) RestoreRows(m_, saved_);
    }
    RowGuard(const RowGuard&) = delete;
    RowGuard& operator=(const RowGuard&) = delete;
    void Keep() { kept_ = true; }

  private:
    Model& m_;
    const SavedRows& saved_;
    bool kept_ = false;
};

// The motions a graph set-up holds would also hold in the search's runs (a held steer would judge
// bump steer at a steered position): they are let go while it runs and put back afterwards.
class HoldsReleased {
  public:
    explicit HoldsReleased(Model& m) : m_(m) {
        for (int k = 0; k <= 2; ++k) {
            held_[k] = m_.sweep.HoldValues[k];
            m_.sweep.HoldValues[k] = kNotHeld;
        }
    }
    ~HoldsReleased() {
        for (int k = 0; k <= 2; ++k) m_.sweep.HoldValues[k] = held_[k];
    }
    HoldsReleased(const HoldsReleased&) = delete;
    HoldsReleased& operator=(const HoldsReleased&) = delete;

  private:
    Model& m_;
    std::array<double, 3> held_{};
};

// While the search runs only Cancel is live: every other window of the program takes no input,
// the menu's own inputs and buttons are disabled, and its close box asks for a stop as Cancel does.
class OnlyCancelLive {
  public:
    OnlyCancelLive(Host& host, FrmCalcData& f) : host_(host), f_(f) {
        for (Form* form : host_.LoadedForms()) {
            if (form == &f_) continue;
            forms_.emplace_back(form, form->Enabled());
            form->Enabled = false;
        }
        for (Control* c : f_.Controls()) {
            if (c == &f_.Command1 || !c->Focusable()) continue;
            controls_.emplace_back(c, c->Enabled());
            c->Enabled = false;
        }
        closeBox_ = std::move(f_.OnQueryUnload);
        f_.OnQueryUnload = [this](int& cancel, int unloadMode) {
            if (unloadMode != kUnloadFromControlMenu) return;
            cancel = 1;
            if (f_.OptimizeState == kSearching) f_.OptimizeState = kStopAsked;
        };
    }
    ~OnlyCancelLive() {
        f_.OnQueryUnload = std::move(closeBox_);
        for (auto& [c, enabled] : controls_) c->Enabled = enabled;
        const std::vector<Form*>& loaded = host_.LoadedForms();
        for (auto& [form, enabled] : forms_) {
            for (Form* still : loaded) {
                if (still == form) form->Enabled = enabled;
            }
        }
    }
    OnlyCancelLive(const OnlyCancelLive&) = delete;
    OnlyCancelLive& operator=(const OnlyCancelLive&) = delete;

  private:
    Host& host_;
    FrmCalcData& f_;
    std::vector<std::pair<Form*, bool>> forms_;
    std::vector<std::pair<Control*, bool>> controls_;
    std::function<void(int&, int)> closeBox_;
};

// One axis of trial moves: from the limit one way (`high`) down to minus the limit the other way
// (`low`), in whole increments from 0, so that the values are whole multiples of the increment and
// 0 comes out as 0; a limit that is not a whole number of increments is tried as it stands, as the
// last step cut short, so that no trial moves further than a limit typed.
struct Axis {
    double high = 0;
    double low = 0;
    SteppedRange grid;       // the whole numbers of increments within the limits, the largest first
    std::int64_t whole = 0;  // how many whole numbers of increments lie within them
    bool cutHigh = false;    // `high` is tried first, before the whole increments
    bool cutLow = false;     // `low` is tried last, after them
    std::int64_t count = 0;
    double increment = 0;
    double Value(std::int64_t i) const {
        if (cutHigh) {
            if (i == 0) return high;
            --i;
        }
        if (i >= whole) return low;
        return grid.At(i) * increment;
    }
};

// The axis between the limits typed for its two ways; false when it would take more trials than
// can be counted.
bool MakeAxis(double towards, double away, double increment, Axis& axis) {
    axis.high = towards;
    axis.low = -away;
    axis.increment = increment;
    const double top = std::floor(axis.high / increment + kNoise);
    const double bottom = std::ceil(axis.low / increment - kNoise);
    if (!(std::fabs(top) <= kMostSettings && std::fabs(bottom) <= kMostSettings)) return false;
    if (axis.high < axis.low) {
        axis.count = 0;
        return true;
    }
    axis.whole = std::max<std::int64_t>(0, static_cast<std::int64_t>(top) - static_cast<std::int64_t>(bottom) + 1);
    if (axis.whole > 0) axis.grid = StepRange(top, bottom, -1);
    axis.cutHigh = axis.high - top * increment > kNoise * increment;
    axis.cutLow = bottom * increment - axis.low > kNoise * increment && !(axis.whole == 0 && axis.low == axis.high);
    axis.count = axis.whole + (axis.cutHigh ? 1 : 0) + (axis.cutLow ? 1 : 0);
    return true;
}

// Motion steps by whole units from `from` towards `to`; the roll runs downward only.
struct Steps {
    SteppedRange range;
    std::int64_t count = 0;
    double Value(std::int64_t i) const { return range.At(i); }
};

Steps RollSteps(const OptimumRange& r) {
    Steps s{StepRange(r.from, r.to, -1), 0};
    if (r.from >= r.to) s.count = s.range.count;
    return s;
}

Steps DiveSteps(const OptimumRange& r) {
    const SteppedRange range = StepRange(r.from, r.to, 1);
    return Steps{range, range.count};
}

OptimumRange ReadRange(const std::string& item, bool negateTo) {
    OptimumRange r;
    if (item.compare(0, 2, "No") == 0) return r;
    r.from = Val(item);
    const std::size_t to = item.find("to");
    if (to != std::string::npos) {
        const double after = to + 3 <= item.size() ? Val(item.substr(to + 3)) : 0.0;
        r.to = negateTo ? -after : after;
    }
    return r;
}

// A channel the step left without a figure (its lines do not cross, or the run failed).
struct NoFigure {};

// The quantity x of one motion step for score kind `kind` (see the criterion list of the tool).
// Throws NoFigure when a channel it reads has none.
double StepQuantity(int kind, const SweepResults& sw) {
    // Side rows of the result channels: the right side in row 0, the left in row 1.
    constexpr int kRight = 0;
    constexpr int kLeft = 1;
    const auto r = [&sw](int side, int channel) {
        const ResultCell& cell = sw.SolverResults(side, channel);
        if (!cell.HasFigure()) throw NoFigure{};
        return static_cast<float>(cell.Value());
    };
    switch (kind) {
        case 0: {
            const double h = r(kRight, kChannelRollCentreHeight), l = r(kRight, kChannelRollCentreLateral);
            return std::sqrt(h * h + l * l);
        }
        case 1: return r(kRight, kChannelRollCentreHeight);
        case 2:
        case 3: return r(kRight, kChannelRollCentreLateral);
        case 4:
        case 5:
        case 6:
        case 7: return static_cast<float>(r(kRight, kChannelRollCentreHeight) - static_cast<float>(kind - 3));
        case 8: return r(kRight, kChannelToe);
        case 9: return r(kLeft, kChannelToe);
        default: {
            const double left = r(kLeft, kChannelToe), right = r(kRight, kChannelToe);
            return std::sqrt(left * left + right * right);
        }
    }
}

// The |x| of each motion step of one point table, in the order the steps run; none at a step with
// nothing to score (its linkage bound, its run failed, or a channel it reads has no figure).
using StepFigures = std::vector<std::optional<double>>;

// How many steps of `figures` have a figure.
std::int64_t StepsWithFigures(const StepFigures& figures) {
    return std::count_if(figures.begin(), figures.end(), [](const std::optional<double>& x) { return x.has_value(); });
}

// The score of kind `kind` over the steps at which `figures` has a figure and `alongside`, when
// given, has one too: the sum of |x| for a sum kind, else the sample standard deviation of |x|.
// None when fewer steps remain than the kind needs (one for a sum, two for a variation). A point
// table with a step without a figure is scored by the same rule as the one it is compared with:
// the steps that only one of them has say nothing of which is better.
std::optional<double> ScoreOf(int kind, const StepFigures& figures, const StepFigures* alongside = nullptr) {
    double s1 = 0, s2 = 0;
    double n = 0;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (!figures[k] || (alongside != nullptr && (k >= alongside->size() || !(*alongside)[k]))) continue;
        const double x = *figures[k];
        s1 += x;
        s2 += x * x;
        n += 1;
    }
    if (SumKind(kind)) {
        if (n < 1) return std::nullopt;
        return s1;
    }
    if (n < 2) return std::nullopt;
    // Sums of nearly equal values can leave a hair below 0.
    return std::sqrt(std::max(0.0, (n * s2 - s1 * s1) / (n * (n - 1))));
}

class Search {
  public:
    explicit Search(CalcMenu& menu)
        : menu_(menu), f_(menu.Window()), m_(menu.TheModel()), s_(m_.session), host_(menu.AppHost()) {}

    void Run();

  private:
    bool ReadPlan();
    // The figures of every motion step of the point table as it stands; `bound`, when given, is
    // set when the linkage bound at a step.
    StepFigures ScoreTable(bool* bound = nullptr);
    // The question that offers the best trial (`best` its figures), compared with the suspension as
    // it was (`current`); empty when the best trial is no better.
    std::string Offer(const StepFigures& current, const StepFigures& best, const std::array<double, 3>& move) const;
    // Applies trial (X, Y, Z) to the point table; false when a shim change failed.
    bool ApplyTrial(double x, double y, double z, bool final);
    // The offer's lines of the trial `move` (X, Y, Z), each in the words of the way it moves.
    std::string MovesText(const std::array<double, 3>& move) const;
    bool ApplyShims(double x, double y, bool final);
    void ShowProgress(bool on);

    CalcMenu& menu_;
    FrmCalcData& f_;
    Model& m_;
    Session& s_;
    Host& host_;
    SavedRows saved_;

    int adjust_ = 0;
    int kind_ = 0;
    double increment_ = 0;
    std::array<Axis, 3> axes_{};
    std::int64_t settings_ = 1;
    Steps roll_, dive_;
};

bool Search::ReadPlan() {
    adjust_ = f_.Combo1[1].ListIndex();
    kind_ = f_.Combo1[11].ListIndex();
    increment_ = Val(f_.Combo1[8].Text());
    roll_ = RollSteps(ReadRollRange(f_.Combo1[9].Text()));
    dive_ = DiveSteps(ReadDiveRange(f_.Combo1[10].Text()));
    // An increment that is not a positive number would make endless combinations.
    bool fits = increment_ > 0 && std::isfinite(increment_);
    settings_ = 1;
    for (int axis = 0; axis < 3 && fits; ++axis) {
        fits = MakeAxis(Val(f_.CalcData[2 + 2 * axis].Text()), Val(f_.CalcData[3 + 2 * axis].Text()), increment_,
                        axes_[axis]);
        if (!fits) break;
        settings_ *= axes_[axis].count;
        fits = settings_ <= kMostSettings;
    }
    if (!fits) {
        host_.MsgBox(kOptimumTooMany);
        return false;
    }
    if (kind_ < 0 || kind_ >= kScoreKinds) {
        host_.MsgBox("should not happen");
        return false;
    }
    // A variation needs two motion steps at least (its divisor is n (n - 1)), a sum one.
    const std::int64_t motions = roll_.count * dive_.count;
    if (motions < (SumKind(kind_) ? 1 : 2)) {
        host_.MsgBox("'" + f_.Combo1[11].Text() +
                         "' measures how much the suspension changes over the motions, which needs at least 2 "
                         "motion steps.  Choose a larger 'Roll' or 'Dive' range and try again.",
                     MsgButtons::OkOnly, MsgIcon::Exclamation);
        return false;
    }
    f_.CalcOutData[1].Caption = Trim(Str(static_cast<double>(settings_)));
    f_.CalcOutData[2].Caption = Trim(Str(static_cast<double>(motions)));
    return true;
}

StepFigures Search::ScoreTable(bool* bound) {
    StepFigures figures;
    figures.reserve(static_cast<std::size_t>(roll_.count * dive_.count));
    const CalcMenuHooks& hooks = menu_.Hooks();
    try {
        for (std::int64_t i = 0; i < roll_.count; ++i) {
            const double p = roll_.Value(i);
            s_.PrimaryMotion = p;
            m_.sweep.SweepValues[1] = static_cast<float>(p);
            std::int16_t pass = 1;
            for (std::int64_t j = 0; j < dive_.count; ++j) {
                const double q = dive_.Value(j);
                s_.SecondaryMotion = q;
                m_.sweep.SweepValues[0] = static_cast<float>(q);
                const RunSummary run = hooks.BatchAnalysis(pass, 1, 0);
                if (bound != nullptr && !run.bindings.empty()) *bound = true;
                pass = 2;
                std::optional<double> x;
                try {
                    if (m_.points.SolveStatus != kSolveRunAborted) x = std::fabs(StepQuantity(kind_, m_.sweep));
                } catch (const NoFigure&) {
                    // the step has nothing to score
                }
                figures.push_back(x);
            }
        }
    } catch (const RunFault&) {
        // The steps from the faulted one on have no figure.
    }
    figures.resize(static_cast<std::size_t>(roll_.count * dive_.count));
    return figures;
}

std::string Search::Offer(const StepFigures& current, const StepFigures& best,
                          const std::array<double, 3>& move) const {
    // The suspension as it was is scored by the same rule as the trial: at the steps both have.
    const std::int64_t steps = static_cast<std::int64_t>(current.size());
    const std::int64_t missing = steps - StepsWithFigures(current);
    const std::optional<double> currentScore = ScoreOf(kind_, current, &best);
    const std::optional<double> bestScore = ScoreOf(kind_, best, &current);
    const std::string question = "\r\rDo you want the Suspension to be modified to these new settings?";
    if (!currentScore || !bestScore) {
        // Too few steps in common to compare: the offer stands without a percentage.
        return "The program found a condition with:\r\r" + MovesText(move) +
               "\r\rYour current condition has no figure at" + Str(static_cast<double>(missing)) + " of the" +
               Str(static_cast<double>(steps)) + " motion steps, too few left to compare the two." + question;
    }
    double percentage = 0;
    if (*currentScore != 0) percentage = std::floor(0.5 + 100 * (1 - *bestScore / *currentScore));
    if (percentage < 1) return "";
    std::string prompt = "The program found a condition " + Str(percentage) +
                         "% better than your current condition with:\r\r" + MovesText(move);
    if (missing > 0) {
        prompt += "\r\rYour current condition has no figure at" + Str(static_cast<double>(missing)) + " of the" +
                  Str(static_cast<double>(steps)) + " motion steps: the two are compared at the other" +
                  Str(static_cast<double>(steps - missing)) + ".";
    }
    return prompt + question;
}

bool Search::ApplyShims(double x, double y, bool final) {
    RestoreRows(m_, saved_);
    s_.CalcSide = adjust_ == kRightShims ? 1 : 0;
    // The shim jobs write the side's new camber and caster into the result boxes, and the accepted
    // one takes its amounts from the first two: the boxes that show the two counts get them back.
    struct KeptCounts {
        FrmCalcData& f;
        const std::string settings = f.CalcOutData[1].Caption();
        const std::string motions = f.CalcOutData[2].Caption();
        ~KeptCounts() {
            f.CalcOutData[1].Caption = settings;
            f.CalcOutData[2].Caption = motions;
        }
    } kept{f_};
    bool ok = true;
    const auto shim = [&](std::int16_t direction, double amount) {
        s_.ShimDirection = direction;
        f_.SolverPass = 1;
        s_.PrimaryMotion = amount;
        s_.SecondaryMotion = amount;
        menu_.CallAnalysis(1);
        if (m_.points.SolveStatus == kSolveRunAborted) ok = false;
        if (final) {
            s_.CalcMenuSolving = 0;
            f_.CalcOutData[0].Caption = Str(s_.SecondaryMotion);
            f_.CalcOutData[1].Caption = Str(s_.PrimaryMotion);
        } else {
            s_.CalcMenuSolving = 1;
        }
        menu_.CallAnalysis(2);
    };
    if (x != 0) shim(0, x);
    if (y != 0) shim(1, y);
    if (!ok) host_.MsgBox("shim error");
    return ok;
}

// One line of the offer: a move along one axis, named by the way it goes and given by its size.
std::string MoveLine(double move, const char* positive, const char* negative) {
    return std::string("    Moved ") + (move < 0 ? negative : positive) + " = " + Str(std::fabs(move));
}

std::string Search::MovesText(const std::array<double, 3>& move) const {
    if (adjust_ == kRightShims || adjust_ == kLeftShims) {
        // Shim amounts, by the shim's own sign.
        return "    Moved Right = " + Str(move[0]) + "\r    Moved Up = " + Str(move[1]) +
               "\r    Moved Back = " + Str(move[2]);
    }
    // A point's out coordinate is measured outward from the centreline: X takes the right side's
    // points to the right (the left side's, moved with them, inward), the left tie-rod end alone
    // to the left. Heights grow upward, depths rearward.
    const bool leftAlone = adjust_ == kLeftTieRodEnd;
    return MoveLine(move[0], leftAlone ? "Left" : "Right", leftAlone ? "Right" : "Left") + "\r" +
           MoveLine(move[1], "Up", "Down") + "\r" + MoveLine(move[2], "Back", "Forward");
}

bool Search::ApplyTrial(double x, double y, double z, bool final) {
    if (adjust_ == kRightShims || adjust_ == kLeftShims) return ApplyShims(x, y, final);
    std::vector<int> rows{7};
    std::vector<int> groups;
    if (adjust_ == kSteeringGroup) {
        rows = {6, 8, 9, 10};
        groups = {0, 3};
    } else if (adjust_ == kRightTieRodEnd) {
        groups = {0};
    } else if (adjust_ == kLeftTieRodEnd) {
        groups = {3};
    }
    const int end = m_.session.CurrentEnd;
    for (int row : rows) {
        double sign = 1;
        for (int g : groups) {
            const double moves[3] = {sign * x, y, z};
            for (int c = 0; c < 3; ++c) {
                m_.specs.PointSpecText(end, row, g + c) = Str(Val(saved_[row][g + c]) + moves[c]);
            }
            sign = -1;
        }
    }
    return true;
}

void Search::ShowProgress(bool on) {
    for (Control* c : std::initializer_list<Control*>{&f_.Shape3[0], &f_.Shape3[1], &f_.CalcOutData[1],
                                                      &f_.CalcOutData[2], &f_.Label5[0], &f_.Label5[1]}) {
        c->Visible = on;
    }
}

void Search::Run() {
    // 1, 2. The rows every trial is built from.
    s_.CalcMenuSolving = 1;
    saved_ = SaveRows(m_);
    RowGuard rows(m_, saved_);
    f_.OptimizeState = kSearching;
    if (!ReadPlan()) return;

    const OnlyCancelLive only(host_, f_);
    const HoldsReleased holds(m_);
    ShowProgress(true);
    struct Progress {
        Search& search;
        ~Progress() { search.ShowProgress(false); }
    } const progress{*this};

    // 9, 10. Every trial, the largest X first, then Y, then Z.
    double best = kNoBestScore;
    bool found = false;
    std::array<double, 3> bestMove{};
    StepFigures bestFigures;
    // What became of the trials: how many ran, how many had a figure at every step to be
    // compared, and how many of the others bound at a step.
    std::int64_t tried = 0, compared = 0, bound = 0;
    float trial = 1;
    bool stop = false;
    for (std::int64_t ix = 0; ix < axes_[0].count && !stop; ++ix) {
        for (std::int64_t iy = 0; iy < axes_[1].count && !stop; ++iy) {
            for (std::int64_t iz = 0; iz < axes_[2].count && !stop; ++iz) {
                const std::array<double, 3> move{axes_[0].Value(ix), axes_[1].Value(iy), axes_[2].Value(iz)};
                bool applied = false;
                try {
                    applied = ApplyTrial(move[0], move[1], move[2], false);
                } catch (const RunFault&) {
                    applied = false;
                }
                // A trial without a figure at every step is ruled out.
                StepFigures figures;
                bool bindsAtAStep = false;
                if (applied) figures = ScoreTable(&bindsAtAStep);
                const bool whole = applied && StepsWithFigures(figures) == static_cast<std::int64_t>(figures.size());
                const std::optional<double> score = whole ? ScoreOf(kind_, figures) : std::nullopt;
                ++tried;
                if (whole) {
                    ++compared;
                } else if (bindsAtAStep) {
                    ++bound;
                }
                host_.DoEvents();
                if (!f_.Loaded()) return;
                // A trial without a score (a step bound) is never better.
                const double trialScore = score.value_or(std::numeric_limits<double>::infinity());
                if (trialScore < best) {
                    best = trialScore;
                    bestMove = move;
                    bestFigures = std::move(figures);
                    found = true;
                }
                trial += 1;
                f_.Shape3[1].Width =
                    static_cast<float>(f_.Shape3[0].Width() * trial / static_cast<float>(settings_ + 1));
                if (f_.OptimizeState == kStopAsked) {
                    const MsgAnswer answer = host_.MsgBox(kOptimumStopQuestion, MsgButtons::YesNo, MsgIcon::Question,
                                                          std::string(kOptimumStopTitle), 2);
                    if (answer == MsgAnswer::Yes) {
                        stop = true;
                    } else {
                        f_.OptimizeState = kSearching;
                    }
                }
            }
        }
    }

    // A stop asked for is answered: the search ends as one that applied nothing, unless the
    // person takes its offer.
    f_.OptimizeState = kSearching;

    // 11 to 14. The suspension as it was, scored the same way, and the offer.
    RestoreRows(m_, saved_);
    const StepFigures current = ScoreTable();
    const std::string prompt = found ? Offer(current, bestFigures, bestMove) : std::string();
    if (prompt.empty()) {
        // Nothing was compared when no trial had a figure at every step: that is what is said.
        host_.MsgBox(compared == 0 && tried > 0 ? OptimumNoneComparedText(tried, bound)
                                                : std::string(kOptimumNoneBetter));
        return;
    }
    if (host_.MsgBox(prompt, MsgButtons::YesNo, MsgIcon::Question, std::string(kOptimumUseTitle), 2) !=
        MsgAnswer::Yes) {
        return;
    }
    const bool shims = adjust_ > kLeftTieRodEnd;
    if (!ApplyTrial(bestMove[0], bestMove[1], bestMove[2], shims)) return;
    rows.Keep();
    f_.OptimizeState = 0;
}

}  // namespace

OptimumRange ReadRollRange(const std::string& item) { return ReadRange(item, true); }

std::string OptimumNoneComparedText(std::int64_t tried, std::int64_t bound) {
    const std::string compare =
        "compared with what you have.  Choose smaller moves, or a smaller 'Roll' or 'Dive' "
        "range, and try again.";
    if (tried == 1) {
        return std::string(bound == 1 ? "The one setting tried binds at one or more of the motions"
                                      : "The one setting tried has no figure at one or more of the motions") +
               ", so it could not be " + compare;
    }
    const std::string n = std::to_string(tried);
    if (bound == tried) {
        return "Every one of the " + n +
               " settings tried binds at one or more of the motions, so none of them could be " + compare;
    }
    std::string text = "None of the " + n + " settings tried has a figure at every one of the motions";
    if (bound > 0) text += " (" + std::to_string(bound) + " of them bind)";
    return text + ", so none of them could be " + compare;
}
OptimumRange ReadDiveRange(const std::string& item) { return ReadRange(item, false); }

void FindOptimum(CalcMenu& menu) {
    Search search(menu);
    search.Run();
}

}  // namespace kv
