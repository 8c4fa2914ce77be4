// Cost of committing preferences: one save of 200 changed keys against a save of one key, on
// disk (one transaction, synced) and in memory (the SQL work alone).
#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {
std::string TempStore() {
    // The process id in the name keeps two runs at the same time from sharing one store.
    return (std::filesystem::temp_directory_path() /
            ("skyroll-bench-prefs-" + std::to_string(getpid()) + ".sqlite3"))
        .string();
}

void Save(benchmark::State& state, const std::string& path) {
    Engine::SetLogEnabled(false);
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("missions." + std::to_string(i) + ".progress");
    {
        // The inner block ends the store's lifetime before its file is removed below.
        Engine::Prefs prefs(path);
        int generation = 0;
        for (auto _ : state) {
            // A new number on each pass gives every key a value that differs from the last save,
            // so each save has changes to write.
            ++generation;
            for (const std::string& key : keys) prefs.SetInt(key, generation);
            if (!prefs.Save()) state.SkipWithError("save failed");
        }
        // Items are keys, not saves, so the rates for 1 and 200 keys compare per key.
        state.SetItemsProcessed(state.iterations() * count);
    }
    std::error_code ec;
    // The overload with an error code does not throw when there is nothing to remove, as with
    // ":memory:".
    std::filesystem::remove(path, ec);
    Engine::SetLogEnabled(true);
}

void BM_PrefsSaveToDisk(benchmark::State& state) {
    Save(state, TempStore());
}
void BM_PrefsSaveInMemory(benchmark::State& state) {
    Save(state, ":memory:");
}
}  // namespace

BENCHMARK(BM_PrefsSaveToDisk)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSaveInMemory)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
