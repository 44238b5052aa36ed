// What bench/run_instructions.sh has callgrind count: a shipped example opened at one end, its first
// batch run (the specs loaded), then `runs` later batch runs of the same point inside
// kv_measured_batch_runs, whose name the script hands callgrind. Prints the solve status of the last
// run.
//
//   kestrova_batch_run_probe "Double A-Arm Front" 0 10
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../run_rig.h"

extern "C" [[gnu::noinline]] void kv_measured_batch_runs(kv::bench::RunRig& rig, int runs) {
    for (int n = 0; n < runs; ++n) rig.Batch(kv::kRunBatchNext);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s EXAMPLE END RUNS\n", argv[0]);
        return 2;
    }
    kv::bench::RunRig rig(argv[1], static_cast<std::int16_t>(std::atoi(argv[2])));
    rig.Batch(kv::kRunBatchFirst);
    kv_measured_batch_runs(rig, std::atoi(argv[3]));
    std::printf("status %d\n", static_cast<int>(rig.model.points.SolveStatus));
    return 0;
}
