#include "reports/conditions_text.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "analysis/analysis_run.h"
#include "model/no_crossing.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kCamberRow = 36;
constexpr int kToeRow = 39;
constexpr int kTrackRow = 33;
constexpr int kRightColumn = 0;
constexpr int kLeftColumn = 3;
constexpr char kCasterMask[] = "####.00";  // as the main window's caster row

// The static roll centre the end filed from its solve at no motion, as the main window's grid
// shows it in rows 50 and 51: "Ht: " and the height; the side ("Left" when the lateral value is
// negative, else "Right"), ": " and its size. "Ht: None" where the end filed none (its lines are
// parallel); both lines empty while the end has filed nothing.
std::pair<std::string, std::string> StaticRollCentre(const PointTables& t, int end) {
    const std::optional<double>& height = end == kRearEnd ? t.RearRollCenterHeight : t.FrontRollCenterHeight;
    const std::optional<double>& lateral = end == kRearEnd ? t.RearRollCenterLateral : t.FrontRollCenterLateral;
    const bool filed = end == kRearEnd ? t.RearRollCenterFiled : t.FrontRollCenterFiled;
    if (!height || !lateral) return {filed ? std::string("Ht: ") + kNoCrossingWord : std::string(), std::string()};
    return {"Ht: " + Format(*height, AnalysisRun::MagnitudeFormatFor(*height)),
            std::string(*lateral < 0 ? "Left" : "Right") + ": " +
                Format(std::fabs(*lateral), AnalysisRun::MagnitudeFormatFor(*lateral))};
}

// The static caster the end filed for `side`, with the main window's mask; empty where it has
// none (a solid axle, or an end not solved).
std::string StaticCaster(const PointTables& t, int end, int side) {
    const std::optional<double>& caster = (end == kRearEnd ? t.RearStaticCaster : t.FrontStaticCaster)[side];
    return caster ? Format(*caster, kCasterMask) : std::string();
}

}  // namespace

void FormatConditionsText(Model& model, std::int16_t kind) {
    SweepResults& sw = model.sweep;
    const Specs& sp = model.specs;
    const int end = model.session.CurrentEnd;
    std::string hold = std::string(kind == kConditionsGraph ? "Graph" : "Report") + " Conditions:";
    for (int i = 0; i <= 1; ++i) {
        hold += "\r";
        if (IsHeld(sw.HoldValues[i])) hold += "Hold " + sw.HoldLabels[i] + " = " + Format(sw.HoldValues[i], "##.000");
    }
    sw.ResultLabels[6] = hold;
    sw.ResultLabels[0] = "Std Conds:\rRight:\rLeft:";
    sw.ResultLabels[1] = "Camber:\r" + sp.PointSpecText(end, kCamberRow, kRightColumn) + "\r" +
                         sp.PointSpecText(end, kCamberRow, kLeftColumn);
    sw.ResultLabels[2] =
        "Caster:\r" + StaticCaster(model.points, end, kRightSide) + "\r" + StaticCaster(model.points, end, kLeftSide);
    sw.ResultLabels[3] = "Toe In:\r" + Format(Val(sp.PointSpecText(end, kToeRow, kRightColumn)), "###.0##") + "\r" +
                         Format(Val(sp.PointSpecText(end, kToeRow, kLeftColumn)), "###.0##");
    sw.ResultLabels[4] = "Track:\r" + sp.PointSpecText(end, kTrackRow, kRightColumn) + "\r" +
                         sp.PointSpecText(end, kTrackRow, kLeftColumn);
    const auto [height, lateral] = StaticRollCentre(model.points, end);
    sw.ResultLabels[5] = "Roll Center:\r" + height + "\r" + lateral;
}

}  // namespace kv
