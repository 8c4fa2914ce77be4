// Analytics events as JSON lines, appended and flushed one at a time so a crash loses at
// most the event being written.
#include "engine/services/Analytics.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
Analytics::Analytics(std::string path_) : path(std::move(path_)) {}

Analytics* Analytics::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Analytics>() : nullptr;
}

std::string Analytics::PathBeside(const std::string& prefsPath) {
    if (prefsPath.empty() || prefsPath == ":memory:") return "";
    return (std::filesystem::path(prefsPath).parent_path() / "analytics.jsonl").string();
}

void Analytics::TrackEvent(const std::string& token, const std::string& state) {
    Record record;
    Runtime* rt = Runtime::TryCurrent();
    record.time = rt ? static_cast<std::int64_t>(std::floor(rt->clock.UnixSeconds()))
                     : static_cast<std::int64_t>(std::time(nullptr));
    record.token = token;
    record.state = state;
    events.Add(record);
    if (path.empty()) return;

    nlohmann::json line = {{"time", record.time}, {"token", record.token}, {"state", record.state}};
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Tokens come from settings and may hold anything; replace bad UTF-8 rather than throw.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (out) out.flush();
    if (!out) {
        if (!reportedFailure)
            Engine::Log("analytics: cannot write " + path + "; events are kept in memory only");
        reportedFailure = true;
        return;
    }
    reportedFailure = false;
}
}  // namespace Engine
