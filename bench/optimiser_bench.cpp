// A typical optimiser search on the double A-arm front of the example library: the steering group
// moved up to .08 in each way on all three axes by .02 (729 settings), each judged over roll 1 to
// -1 and dive 2 to -2 (15 motion steps), about 11,000 batch runs in all; the offer is declined.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "calcmenu/calc_menu.h"
#include "calcmenu/find_optimum.h"
#include "drawing/drawing_services.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_calc_data.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/null_host.h"

namespace {

struct SearchRig {
    std::unique_ptr<kv::Model> owned = std::make_unique<kv::Model>();
    kv::Model& m = *owned;
    kv::NullHost host;
    kv::FileRoutineLinks links;
    kv::Kernel kernel{m.points, m.session, m.prefs};
    kv::FrmMain frmMain{host};
    kv::CalcMenuLink link;
    kv::NullDrawingServices drawing;
    kv::Analysis analysis{m, kernel, host, frmMain, drawing, link};
    int runs = 0;

    SearchRig() {
        m.prefs.ProgramFolder = KV_DATA_DIR;
        m.session.TargetPath = "EXAMPLES\\Double A-Arm Front";
        kv::FileContext ctx{m, host, links};
        std::int16_t mode = kv::kOpenLibrary;
        kv::OpenTestFile(ctx, mode);
        m.session.CurrentEnd = 0;
        const int base = m.specs.SpecSectionStart[2];
        m.session.SuspensionType = kv::CInt(kv::Val(m.specs.SpecText[base + 16]));
        m.session.SuspensionSubType = kv::CInt(kv::Val(m.specs.SpecText[base + 18]));
        m.session.TipShown[kv::kCalcOptimise + 2] = 1;
        m.session.CalcMenuMode = kv::kCalcOptimise;
    }

    // One search in a freshly opened tool.
    void Search() {
        kv::FrmCalcData form(host);
        kv::CalcMenuHooks hooks;
        hooks.CalculateSuspension = [this](std::int16_t& pass, std::int16_t job) {
            std::int16_t first = 0, second = 0, calcJob = job, reference = 0;
            analysis.CalculateSuspension(pass, first, second, calcJob, reference);
        };
        hooks.BatchAnalysis = [this](std::int16_t& pass, std::int16_t firstKind, std::int16_t secondKind) {
            ++runs;
            std::int16_t first = firstKind, second = secondKind, job = 0, reference = 0;
            analysis.CalculateSuspension(pass, first, second, job, reference);
        };
        kv::CalcMenu menu(m, host, form, link, KV_DATA_DIR, hooks);
        form.Load();
        form.Combo1[1].ListIndex = 0;
        for (int k = 2; k <= 7; ++k) form.CalcData[k].Text = ".08";
        form.Combo1[8].ListIndex = 1;   // .02
        form.Combo1[9].ListIndex = 1;   // roll 1 to 1
        form.Combo1[10].ListIndex = 2;  // dive 2 to -2
        form.Combo1[11].ListIndex = 8;  // bump steer right
        kv::FindOptimum(menu);
        form.Unload();
    }
};

void BM_OptimiserSearch(benchmark::State& state) {
    SearchRig rig;
    for (auto _ : state) {
        rig.runs = 0;
        rig.Search();
    }
    state.counters["runs"] = rig.runs;
    if (rig.runs != 729 * 15 + 15) state.SkipWithError("the search did not run its grid");
}
BENCHMARK(BM_OptimiserSearch)->Unit(benchmark::kMillisecond);

}  // namespace
