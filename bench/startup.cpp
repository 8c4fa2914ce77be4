// Start-up: how long after the program starts its first frame is shown, in the window (with
// the offscreen driver) and headless, as the game itself reports it with --stats. The game
// runs as its own process, as a player starts it, against a scratch store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/SkyrollPath.h"

namespace {
// The first-frame figure of one run, in milliseconds; negative when the run failed.
double FirstFrameMs(const std::string& exe, bool window, const std::string& store) {
    const std::string command =
        std::string("SDL_AUDIODRIVER=dummy ") + (window ? "SDL_VIDEODRIVER=offscreen " : "") + "'" + exe +
        "' " + (window ? "" : "--headless ") + "--frames 1 --stats --prefs '" + store + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    double ms = -1;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe))
        std::sscanf(line.data(), "stats: first frame after %lf ms", &ms);
    return pclose(pipe) == 0 ? ms : -1;
}

void BM_FirstFrame(benchmark::State& state) {
    const bool window = state.range(0) == 1;
    const std::string exe = SkyrollPath();
    const std::string store =
        (std::filesystem::temp_directory_path() / "skyroll_bench_startup.sqlite3").string();
    std::vector<double> runs;
    for (auto _ : state) {
        // One run first, so the store exists and whatever the game keeps between launches is made.
        FirstFrameMs(exe, window, store);
        runs.clear();
        for (int i = 0; i < 7; ++i) runs.push_back(FirstFrameMs(exe, window, store));
    }
    std::filesystem::remove(store);
    std::sort(runs.begin(), runs.end());
    if (runs.empty() || runs.front() < 0) {
        state.SkipWithError("the game did not run");
        return;
    }
    state.counters["first_frame_ms_median"] = runs[runs.size() / 2];
    state.counters["first_frame_ms_best"] = runs.front();
    state.SetLabel(window ? "window (offscreen); goal: <= 300 ms" : "headless; goal: <= 150 ms");
}
BENCHMARK(BM_FirstFrame)->Arg(1)->Arg(0)->ArgName("window")->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
