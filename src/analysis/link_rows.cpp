// The link-length rows and swing arms of one side, and the calculation menu's camber and caster
// outputs after a job.
//
// Grid rows 55 to 58 show the side's arm and link lengths in its three columns. A solid axle shows
// its two axle links with their side-view angles; the lateral link of the "3 Link" types (types 3
// and 4, whose lateral link is entered in the upper-link rows of one side) moves from that side's
// row 56 to row 58, where types 5 to 7 show theirs. At a step that bound the angles have no figure.
// (The run itself sets the default mouse pointer and ends after the job outputs.)
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "analysis/analysis_run.h"
#include "analysis/links_of_no_length.h"
#include "analysis/result_display.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kRowUpperArm = 55;
constexpr int kRowLowerArm = 56;
constexpr int kRowKingpin = 57;
constexpr int kRowTieRod = 58;
// A solid axle's rows: the upper-link row, the lower-link row and the lateral link's row.
constexpr int kRowAxleUpperLink = 56;
constexpr int kRowAxleLowerLink = 57;
constexpr int kRowLateralLink = 58;

constexpr char kLengthMask[] = "#####.00";
constexpr char kAngleMask[] = "#####.0";

// An angle cell's value, in degrees from radians.
double AngleDegrees(double radians) { return Checked(radians * kRunDegreesPerRadian); }

class LinkRows {
  public:
    explicit LinkRows(AnalysisRun& run)
        : run_(run),
          grid_(run.frmMain.Grid1),
          v_(run.values),
          s_(run.Side),
          b_(run.Side == kRightSide ? run.RightGridColumn : run.LeftGridColumn) {}

    void Run() {
        const int type = run_.session.SuspensionType;
        if (!run_.SolidAxle()) {
            IndependentRows();
        } else {
            AxleLinkRows();
            if (IsThreeLink(type))
                MoveLateralLink(type == kTypeThreeLinkUpperRight ? run_.LeftGridColumn : run_.RightGridColumn);
            if (HasLateralBar(type)) LateralLinkOfSolver();
        }
        MakeCurrent();
    }

  private:
    // The cells are written and read by their row and column; the grid's current cell ends where
    // the last cell written leaves it, as if each had been made current in turn.
    void Put(int row, int col, const std::string& text) {
        grid_.SetTextMatrix(row, col, text);
        Written(row, col);
    }
    // A cell showing a number through a mask; its text is made when someone reads it (a batch run's
    // cells are mostly overwritten by the next run unread).
    void PutNumber(int row, int col, double value, const char* mask) {
        grid_.SetNumberMatrix(row, col, value, mask);
        Written(row, col);
    }
    void Written(int row, int col) {
        lastRow_ = row;
        lastCol_ = col;
    }
    void MakeCurrent() {
        if (lastRow_ < 0) return;
        grid_.Row = lastRow_;
        grid_.Col = lastCol_;
    }
    // A length cell: empty when the length is 0 or less.
    void PutLengthValue(int row, int col, double length) {
        if (length <= 0) {
            Put(row, col, std::string());
        } else {
            PutNumber(row, col, length, kLengthMask);
        }
    }
    std::string Get(int row, int col) {
        std::string text = grid_.TextMatrix(row, col);
        Written(row, col);
        return text;
    }
    // A cell showing a length; a length that cannot be worked out leaves the cell as it was.
    template <class F>
    void PutLength(int row, int col, F&& length) {
        run_.Guard([&] { PutLengthValue(row, col, length()); });
    }
    double Link(int link) { return Sqr(run_.points.LinkLengthsSq[link]); }

    // Run for both sides at every step, and kept inline in Run().
    [[gnu::always_inline]] void IndependentRows() {
        // The eight cells in the order they are written: each length is worked out under the run's
        // rule, and a length that cannot be leaves its cell as it was.
        struct Cell {
            int row, col;
        };
        const Cell cells[8] = {{kRowUpperArm, b_}, {kRowUpperArm, b_ + 1}, {kRowUpperArm, b_ + 2},
                               {kRowLowerArm, b_}, {kRowLowerArm, b_ + 1}, {kRowLowerArm, b_ + 2},
                               {kRowKingpin, b_},  {kRowTieRod, b_}};
        double lengths[8] = {};
        bool worked[8] = {};
        auto work = [&](int n, auto&& length) {
            run_.Guard([&] {
                lengths[n] = length();
                worked[n] = true;
            });
        };
        work(0, [&] { return v_.ArmLengthB[s_]; });
        work(1, [&] { return Link(6); });
        work(2, [&] { return Link(7); });
        work(3, [&] { return v_.ArmLengthA[s_]; });
        work(4, [&] { return Link(2); });
        work(5, [&] { return Link(1); });
        work(6, [&] { return Link(3); });
        work(7, [&] { return Link(8); });

        bool all = true;
        std::array<std::uint64_t, 8> bits{};
        for (int n = 0; n < 8; ++n) {
            all = all && worked[n];
            bits[static_cast<std::size_t>(n)] = std::bit_cast<std::uint64_t>(lengths[n]);
        }
        LinkRowsMemo* memo = run_.linkRowsMemo;
        LinkRowsMemo::Side* shown = nullptr;
        if (memo != nullptr) {
            // A grid changed since the rows were last left shows neither side's rows for certain.
            if (!memo->valid || memo->revision != grid_.Revision()) {
                for (LinkRowsMemo::Side& side : memo->sides) side.valid = false;
            }
            shown = &memo->sides[s_ == kRightSide ? 0 : 1];
        }
        const bool same = all && shown != nullptr && shown->valid && shown->column == b_ && shown->lengths == bits;
        if (same) {
            Written(cells[7].row, cells[7].col);
        } else {
            for (int n = 0; n < 8; ++n) {
                if (worked[n]) PutLengthValue(cells[n].row, cells[n].col, lengths[n]);
            }
        }
        if (shown != nullptr) {
            MakeCurrent();
            shown->valid = all;
            shown->column = b_;
            shown->lengths = bits;
            memo->revision = grid_.Revision();
            memo->valid = true;
        }
        // Worked out afresh at every step: a swing arm that cannot be has none, not the last step's.
        v_.FrontSwingArm[s_].reset();
        v_.SideSwingArm[s_].reset();
        run_.Guard([&] { v_.FrontSwingArm[s_] = run_.FrontSwingArmLength(); });
        run_.Guard([&] { v_.SideSwingArm[s_] = run_.SideSwingArmLength(); });
    }

    // A link's angle cell: the link's inclination where the step's solve left it; none at a step
    // that bound, whose axle stands where the solve stopped (as every moved figure of that step),
    // nor for a link of no length.
    void PutAngle(int row, int col, const std::optional<double>& radians) {
        if (ShownStepBound(run_) || !radians) {
            Put(row, col, std::string());
            return;
        }
        run_.Guard([&] { PutNumber(row, col, AngleDegrees(*radians), kAngleMask); });
    }
    // Whether the axle's link `slot` (as the link solver numbers them) has a length.
    bool AxleLinkHasLength(int slot) const { return run_.AxleSlotHasLength(slot); }
    // A link's length and angle cells; both empty for a link of no length.
    template <class F>
    void PutAxleLink(int row, int col, int slot, F&& length, const std::optional<double>& radians) {
        if (!AxleLinkHasLength(slot)) {
            Put(row, col, std::string());
            Put(row, col + 1, std::string());
            return;
        }
        PutLength(row, col, std::forward<F>(length));
        PutAngle(row, col + 1, radians);
    }

    // The upper link (2 right, 4 left) and the lower link (1 right, 3 left), each with its angle;
    // the angle is shown whatever the length cell shows, and neither for a link of no length.
    void AxleLinkRows() {
        const int upper = s_ == kRightSide ? 2 : 4;
        PutAxleLink(
            kRowAxleUpperLink, b_, upper, [&] { return v_.ArmLengthA[s_]; }, v_.ArmAngleA[s_]);
        PutAxleLink(
            kRowAxleLowerLink, b_, upper - 1, [&] { return v_.ArmLengthB[s_]; }, v_.ArmAngleB[s_]);
    }

    // The lateral link's pair of cells moves from row 56 of its side's columns to row 58, columns 2
    // and 3. Each side's pass looks: the pair moves as soon as it is written, and the other side's
    // pass finds the cell empty. A lateral link of no length has no cells to move: row 58 is empty.
    void MoveLateralLink(int base) {
        if (!AxleLinkHasLength(AxleLateralLink(run_.session.SuspensionType))) {
            Put(kRowLateralLink, 2, std::string());
            Put(kRowLateralLink, 3, std::string());
            return;
        }
        if (Get(kRowAxleUpperLink, base).empty()) return;
        Put(kRowLateralLink, 2, Get(kRowAxleUpperLink, base));
        Put(kRowAxleUpperLink, base, "");
        Put(kRowLateralLink, 3, Get(kRowAxleUpperLink, base + 1));
        Put(kRowAxleUpperLink, base + 1, "");
    }

    // Types 5 to 7: the lateral link 100-101 as the link solver left it: its length and its angle,
    // none for a bar of no length.
    void LateralLinkOfSolver() {
        const PointTables& t = run_.points;
        PutAxleLink(
            kRowLateralLink, 2, kAxleLateralBar, [&] { return Sqr(t.LinkSolveValue); }, t.LinkSolveAngle);
    }

    AnalysisRun& run_;
    Grid& grid_;
    AnalysisValues& v_;
    const int s_;
    const int b_;
    int lastRow_ = -1, lastCol_ = -1;
};

}  // namespace

void AnalysisSteps::SideLinkRows(AnalysisRun& run) { LinkRows(run).Run(); }

// The moved camber and caster of the side the calculation menu works on: labels 0 and 1 for a
// strut, 2 and 4 for the other types.
void AnalysisSteps::JobOutputs(AnalysisRun& run) {
    if (run.calcJob != kJobPreviewChange && run.calcJob != kJobApplyChange) return;
    const int side = 2 - run.session.CalcSide;
    const bool strut = run.session.SuspensionType == kTypeStrut;
    BoundedArray<std::string, 0, 4>& out = run.calcMenu.CalcOutData;
    run.Guard([&] { out[strut ? 0 : 2] = Format(run.values.CamberAngles[side], "###.00"); });
    const std::optional<double>& caster = run.values.WheelAngles[side];
    out[strut ? 1 : 4] = std::string();
    if (caster) run.Guard([&] { out[strut ? 1 : 4] = Format(*caster, "###.00"); });
}

}  // namespace kv
