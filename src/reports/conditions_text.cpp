#include "reports/conditions_text.h"

#include <string>
#include <utility>

#include "analysis/static_summary.h"
#include "model/model.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kCamberRow = 36;
constexpr int kToeRow = 39;
constexpr int kTrackRow = 33;
constexpr int kRightColumn = 0;
constexpr int kLeftColumn = 3;

// The static roll centre the end filed from its solve at no motion, as the main window's grid
// shows it in rows 50 and 51: "Ht: " and the height; the side, ": " and its size. "Ht: None" where
// the end filed none (its lines are parallel); both lines empty while the end has filed nothing.
std::pair<std::string, std::string> StaticRollCentre(const PointTables& t, int end) {
    const StaticRollCentreTexts rc = FiledStaticRollCentre(t, end);
    if (rc.height.empty()) return {};
    return {"Ht: " + rc.height, rc.side.empty() ? std::string() : rc.side + ": " + rc.lateral};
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
    sw.ResultLabels[2] = "Caster:\r" + FiledStaticCaster(model.points, end, kRightSide) + "\r" +
                         FiledStaticCaster(model.points, end, kLeftSide);
    sw.ResultLabels[3] = "Toe In:\r" + Format(Val(sp.PointSpecText(end, kToeRow, kRightColumn)), "###.0##") + "\r" +
                         Format(Val(sp.PointSpecText(end, kToeRow, kLeftColumn)), "###.0##");
    sw.ResultLabels[4] = "Track:\r" + sp.PointSpecText(end, kTrackRow, kRightColumn) + "\r" +
                         sp.PointSpecText(end, kTrackRow, kLeftColumn);
    const auto [height, lateral] = StaticRollCentre(model.points, end);
    sw.ResultLabels[5] = "Roll Center:\r" + height + "\r" + lateral;
}

}  // namespace kv
