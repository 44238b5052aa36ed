#include "reports/conditions_text.h"

#include <string>

#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kCamberRow = 36;
constexpr int kToeRow = 39;
constexpr int kTrackRow = 33;
constexpr int kRightColumn = 0;
constexpr int kLeftColumn = 3;

std::string Cut12(const std::string& s) { return s.size() > 12 ? s.substr(12) : std::string(); }

}  // namespace

void FormatConditionsText(Model& model, std::int16_t kind) {
    SweepResults& sw = model.sweep;
    const Specs& sp = model.specs;
    const int end = model.session.CurrentEnd;
    std::string hold = std::string(kind == kConditionsGraph ? "Graph" : "Report") + " Conditions:";
    for (int i = 0; i <= 1; ++i) {
        hold += "\r";
        if (sw.HoldValues[i] > -998) hold += "Hold " + sw.HoldLabels[i] + " = " + Format(sw.HoldValues[i], "##.000");
    }
    sw.ResultLabels[6] = hold;
    sw.ResultLabels[0] = "Std Conds:\rRight:\rLeft:";
    sw.ResultLabels[1] = "Camber:\r" + sp.PointSpecText(end, kCamberRow, kRightColumn) + "\r" +
                         sp.PointSpecText(end, kCamberRow, kLeftColumn);
    sw.ResultLabels[2] = "Caster:\r" + sp.SpecText[2] + "\r" + sp.SpecText[3];
    sw.ResultLabels[3] = "Toe In:\r" + Format(Val(sp.PointSpecText(end, kToeRow, kRightColumn)), "###.0##") + "\r" +
                         Format(Val(sp.PointSpecText(end, kToeRow, kLeftColumn)), "###.0##");
    sw.ResultLabels[4] = "Track:\r" + sp.PointSpecText(end, kTrackRow, kRightColumn) + "\r" +
                         sp.PointSpecText(end, kTrackRow, kLeftColumn);
    sw.ResultLabels[5] = "Roll Center:\r" + Cut12(sp.SpecText[0]) + "\r" + Cut12(sp.SpecText[1]);
}

}  // namespace kv
