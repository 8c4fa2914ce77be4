// A real run in the window: the autopilot plays 1,800 frames at 540 x 960 with no frame cap,
// with the offscreen driver on llvmpipe, once pinned to 2 cores and once on every core, and the
// game's own --stats gives the frames per second. The game runs as its own process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/SkyrollPath.h"

namespace {
// The run's length: 1,800 frames, or $SKYROLL_BENCH_RUN_FRAMES (the tests' brief run of the
// sanitizer build asks for a few).
int RunFrames() {
    const char* frames = std::getenv("SKYROLL_BENCH_RUN_FRAMES");
    const int n = frames ? std::atoi(frames) : 0;
    return n > 0 ? n : 1800;
}

// fps of one run on `cores` cores (0: all of them); negative when the run failed.
double RunFps(const std::string& exe, unsigned cores, const std::string& store) {
    const std::string pin = cores > 0 ? "taskset -c 0-" + std::to_string(cores - 1) + " " : "";
    const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + pin + "'" + exe +
                                "' --autopilot --seed 1 --frames " + std::to_string(RunFrames()) +
                                " --fps 0 --stats --prefs '" + store + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    double fps = -1;
    unsigned frames = 0;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe))
        std::sscanf(line.data(), "stats: frames %u, fps %lf", &frames, &fps);
    return pclose(pipe) == 0 ? fps : -1;
}

void BM_RealRunFps(benchmark::State& state) {
    const auto cores = static_cast<unsigned>(state.range(0));
    const std::string exe = SkyrollPath();
    const std::string store = (std::filesystem::temp_directory_path() / "skyroll_bench_run.sqlite3").string();
    double fps = -1;
    for (auto _ : state) {
        std::filesystem::remove(store);
        fps = RunFps(exe, cores, store);
    }
    std::filesystem::remove(store);
    if (fps < 0) {
        state.SkipWithError("the game did not run");
        return;
    }
    state.counters["fps"] = fps;
    state.counters["cores"] = cores > 0 ? cores : std::thread::hardware_concurrency();
    state.SetLabel(cores == 2 ? "540x960, 2 cores of llvmpipe; goal: >= 100 fps"
                              : "540x960, every core of llvmpipe; goal: >= 300 fps (on 15)");
}
BENCHMARK(BM_RealRunFps)->Arg(2)->Arg(0)->ArgName("cores")->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
