// A long run measured by the wall clock, not by frames: a sanitizer build plays far slower
// than a release one, and the soak is asked for in hours. Each sample is one JSON line.
#include "app/SoakCommand.h"

#include <fmt/format.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/Autopilot.h"
#include "app/CommandRegistry.h"
#include "app/ScenarioDriver.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenMemory.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; Debian's GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define SKYROLL_HEAP_FROM_SANITIZER 1
#elif __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace App {
namespace {
// Resident memory in KiB, from the kernel's own account.
long long ResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%lld %lld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? resident * 4 : -1;
}

// Bytes the program holds on the heap now: the live allocations, without what the allocator
// keeps in reserve (AddressSanitizer's quarantine would otherwise look like a leak).
long long HeapKiB() {
#if defined(SKYROLL_HEAP_FROM_SANITIZER)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return static_cast<long long>(mallinfo2().uordblks / 1024);
#else
    return -1;
#endif
}
}  // namespace

void RegisterSoakCommand(ScenarioDriver& driver) {
    driver.Commands().Add(
        "soak",
        [](const ScriptLine& l) {
            std::string e = CheckArgCount(l, 2, 2);
            long long v = 0;
            if (e.empty() && (!ParseInteger(l.args[0], v) || v < 1 || v > 7 * 24 * 3600))
                e = fmt::format("'{}' is not a number of seconds (1 to a week)", l.args[0]);
            if (e.empty() && (!ParseInteger(l.args[1], v) || v < 1 || v > 24 * 3600))
                e = fmt::format("'{}' is not a sampling interval in seconds", l.args[1]);
            return e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            using Clock = std::chrono::steady_clock;
            long long total = 0, every = 0;
            ParseInteger(l.args[0], total);
            ParseInteger(l.args[1], every);
            const Clock::time_point start = Clock::now();
            const Clock::time_point end = start + std::chrono::seconds(total);
            Clock::time_point next = start;
            const auto sample = [&d, start] {
                Engine::Runtime& rt = d.GetRuntime();
                QueryValue state;
                std::string error;
                nlohmann::json line;
                line["soak"] = {
                    {"seconds",
                     std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count()},
                    {"frame", rt.time.frameCount},
                    {"rssKiB", ResidentKiB()},
                    {"heapKiB", HeapKiB()},
                    {"objects", rt.GetScene().ObjectCount()},
                    {"behaviours", rt.GetScene().BehaviourCount()},
                    // Tweens running now, and blocks ever taken for them: a leaked sequence
                    // shows here even when it holds itself and no leak checker sees it.
                    {"tweens",
                     Engine::TweenManager::Current() ? Engine::TweenManager::Current()->ActiveCount() : 0},
                    {"tweenBlocks", Engine::TweenMemory::BlocksMade()},
                    {"forced", Autopilot::Of(rt).GetTally().forced},
                    {"runs", Autopilot::Of(rt).GetTally().runs},
                    {"state", d.Evaluate("state", state, error) ? state.ToString() : std::string("none")}};
                d.Out() << line.dump() << std::endl;
            };
            while (Clock::now() < end) {
                if (Clock::now() >= next) {
                    sample();
                    next += std::chrono::seconds(every);
                }
                if (!d.RunFrames(60)) return CommandResult::Fail("the application quit during the soak");
            }
            sample();
            return CommandResult::Ok();
        });
}
}  // namespace App
