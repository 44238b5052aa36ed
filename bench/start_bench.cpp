// Start-up to the drawn main window, against an empty Qt window's: each iteration starts a probe
// (bench/start/) as a process of its own on the X server in DISPLAY and waits until it says that its
// window has been painted and put on the screen. The program starts without a session bus in its
// environment, as on a plain X login: as it starts every day, on a data folder that an earlier start
// made, and as it starts the first time, on a fresh data folder that it fills with the examples.
//   DISPLAY=:N build/bench/kestrova_bench --benchmark_filter=Start --benchmark_repetitions=10
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Starts `program` and waits for its "drawn"; false when it ended without. The time stops at the
// "drawn": the probe's own end afterwards (a large program takes longer to tear down) is not timed.
// Without `state`, nothing is timed.
bool StartUntilDrawn(benchmark::State* state, const char* program, const std::string& dataHome) {
    int out[2];
    if (::pipe(out) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    char buffer[16];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (state != nullptr) state->PauseTiming();
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (state != nullptr) state->ResumeTiming();
    return n > 0 && buffer[0] == 'd';
}

enum class DataFolder { Used, Fresh };

void Run(benchmark::State& state, const char* program, DataFolder folder) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    const fs::path scratch = fs::temp_directory_path() / ("kv-start-bench-" + std::to_string(::getpid()));
    const fs::path used = scratch / "used";
    fs::create_directories(used);
    // One start ahead, not timed: it makes the used data folder, and the files both programs read
    // are in memory for the timed starts.
    if (!StartUntilDrawn(nullptr, program, used.string())) {
        state.SkipWithError("the probe ended before its window was drawn");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = used;
        if (folder == DataFolder::Fresh) {
            data = scratch / std::to_string(run++);
            fs::create_directories(data);
        }
        state.ResumeTiming();
        if (!StartUntilDrawn(&state, program, data.string())) {
            state.SkipWithError("the probe ended before its window was drawn");
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

void BM_StartEmptyQtWindow(benchmark::State& state) { Run(state, KV_EMPTY_WINDOW_PROBE, DataFolder::Used); }
void BM_StartProgram(benchmark::State& state) { Run(state, KV_PROGRAM_PROBE, DataFolder::Used); }
void BM_StartProgramFirstTime(benchmark::State& state) { Run(state, KV_PROGRAM_PROBE, DataFolder::Fresh); }

BENCHMARK(BM_StartEmptyQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StartProgramFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
