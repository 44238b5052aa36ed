// A typical optimiser search on the double A-arm front of the example library: the steering group
// moved up to .08 in each way on all three axes by .02 (729 settings), each judged over roll 1 to
// -1 and dive 2 to -2 (15 motion steps), about 11,000 batch runs in all; the offer is declined.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/find_optimum.h"
#include "forms/frm_calc_data.h"
#include "run_rig.h"

namespace {

// The example opened at its front, its optimiser tip seen and the tool in optimise mode.
struct SearchRig : kv::bench::RunRig {
    kv::Model& m = model;
    int runs = 0;

    SearchRig() : RunRig("Double A-Arm Front", 0) {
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
            return analysis.CalculateSuspension(pass, first, second, job, reference);
        };
        kv::CalcMenu menu(m, host, form, calcMenu, KV_DATA_DIR, hooks);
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
