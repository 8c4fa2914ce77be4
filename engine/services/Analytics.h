// The analytics service: each event becomes one JSON line in a local file (beside the
// preferences) and stays in memory for scripts and tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RecentHistory.h"

namespace Engine {
class Analytics {
  public:
    struct Record {
        std::int64_t time = 0;  // Unix seconds from the engine's clock
        std::string token;
        std::string state;
    };

    // An empty path keeps events in memory only.
    explicit Analytics(std::string path = "");

    static Analytics* Current();
    // "analytics.jsonl" in the folder of the preferences file at `prefsPath`.
    static std::string PathBeside(const std::string& prefsPath);

    // Appends {"time":..., "token":..., "state":...}; a failed write is logged and the event kept.
    void TrackEvent(const std::string& token, const std::string& state = "");

    const RecentHistory<Record>& Events() const { return events; }
    const std::string& Path() const { return path; }

  private:
    std::string path;
    RecentHistory<Record> events;
    bool reportedFailure = false;
};
}  // namespace Engine
