/*
 * Turns an end's filed static roll centre and caster into the grid's texts, and builds a file's
 * four summary lines by solving a copy of the model at rest. AnalysedEndSummary narrows the copy's
 * specs to the one end, clears its filed values, holds nothing and runs CalculateSuspension with a
 * null host, drawing services and scratch form, so nothing is shown. It then reads what that solve
 * filed through FiledStaticRollCentre and FiledStaticCaster. The lines are written only after the
 * solve, so a fault in it leaves all four empty.
 */
#include "analysis/static_summary.h"

#include <memory>
#include <optional>

#include "analysis/analysis.h"
#include "analysis/roll_centre_side.h"
#include "drawing/drawing_services.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/no_crossing.h"
#include "model/run_codes.h"
#include "platform/conv.h"
#include "platform/null_host.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr char kCasterMask[] = "####.00";  // as the grid's caster row
constexpr char kHeightLead[] = "Roll Center Ht: ";
constexpr char kLateralLead[] = "Roll Center ";

}  // namespace

StaticRollCentreTexts FiledStaticRollCentre(const PointTables& t, int end) {
    const std::optional<double>& height = end == kRearEnd ? t.RearRollCenterHeight : t.FrontRollCenterHeight;
    const std::optional<double>& lateral = end == kRearEnd ? t.RearRollCenterLateral : t.FrontRollCenterLateral;
    const bool filed = end == kRearEnd ? t.RearRollCenterFiled : t.FrontRollCenterFiled;
    // A filed end whose roll centre has no figure gets the no-crossing word as its height; an end
    // that filed nothing gets three empty texts.
    if (!height || !lateral) return {filed ? std::string(kNoCrossingWord) : std::string(), {}, {}};
    const ShownLateral shown = LateralAsShown(*lateral);
    // The side word is taken from the lateral figure itself, while the size comes from its shown
    // form.
    return {Format(*height, AnalysisRun::MagnitudeFormatFor(*height)),
            RollCentreSideWord(RollCentreRowSide(lateral, std::nullopt)), shown.size};
}

std::string FiledStaticCaster(const PointTables& t, int end, int side) {
    const std::optional<double>& caster = (end == kRearEnd ? t.RearStaticCaster : t.FrontStaticCaster)[side];
    return caster ? Format(*caster, kCasterMask) : std::string();
}

std::array<std::string, 4> AnalysedEndSummary(const Model& model) {
    std::array<std::string, 4> summary;
    SkipOnFault([&] {
        auto copy = std::make_unique<Model>(model);
        Model& m = *copy;
        Specs& sp = m.specs;
        // Only a value of exactly 1 picks the rear; anything else, blank text included, picks the
        // front.
        const int end = Val(sp.SpecText[kEndsToAnalyzeSpec]) == 1 ? kRearEnd : kFrontEnd;
        // The end alone, from nothing filed before: the figures are this solve's or none, and a
        // binding of the other end cannot take them away.
        sp.SpecText[kEndsToAnalyzeSpec].assign(1, end == kRearEnd ? '1' : '0');
        // Without this clearing, a figure filed by an earlier solve could survive into the summary
        // when this solve files none.
        m.points.ClearFiledEndValues();
        m.animation.AnimationStep = 0;
        m.sweep.HoldValues.Fill(kNotHeld);
        m.session.CurrentEnd = static_cast<std::int16_t>(end);
        const int base = kEndBlockStart + kEndBlockSize * end;
        m.session.SuspensionType = CInt(Val(sp.SpecText[base + kSpecSuspType]));
        m.session.SuspensionSubType = CInt(Val(sp.SpecText[base + kSpecLateralLink]));

        NullHost host;
        Kernel kernel{m.points, m.session, m.prefs};
        FrmMain scratch{host};
        CalcMenuLink calcMenu;
        NullDrawingServices drawing;
        Analysis analysis{m, kernel, host, scratch, drawing, calcMenu};
        std::int16_t mode = kRunBatchFirst, first = -1, second = -1, job = kJobNone, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);

        const StaticRollCentreTexts rc = FiledStaticRollCentre(m.points, end);
        // An empty text leaves the line empty rather than writing the lead alone.
        if (!rc.height.empty()) summary[0] = kHeightLead + rc.height;
        if (!rc.side.empty()) summary[1] = kLateralLead + rc.side + ": " + rc.lateral;
        summary[2] = FiledStaticCaster(m.points, end, kRightSide);
        summary[3] = FiledStaticCaster(m.points, end, kLeftSide);
    });
    return summary;
}

}  // namespace kv
