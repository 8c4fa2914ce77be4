// The advertising service, played locally. Videos are shown by placement and report how they
// ended on a later frame, as a network service would. Headless runs and scripts choose that end
// with SetOutcome; a window can hand the showing to a presenter (a stand-in video panel).
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RecentHistory.h"

namespace Engine {
enum class AdResult { Completed, Skipped, Failed };
// What a headless video does: finish, get skipped, fail, or never be available at all.
enum class AdOutcome { Complete, Skip, Fail, Unavailable };

class Ads {
  public:
    using Callback = std::function<void(AdResult)>;
    using Presenter = std::function<void(const std::string& placement, Callback done)>;

    static Ads* Current();

    void Initialize(const std::string& appId);
    bool IsInitialized() const { return initialized; }
    const std::string& AppId() const { return appId; }

    void Load(const std::string& placement);
    // A video can be shown: the service is initialised and videos are not unavailable.
    bool IsLoaded(const std::string& placement) const;
    // Shows a video; `onFinish` is called from a later Update, never from inside Show.
    void Show(const std::string& placement, Callback onFinish);
    // The frame loop calls this once per frame: reports finished videos queued before the call.
    void Update();

    void SetOutcome(AdOutcome value) { outcome = value; }
    AdOutcome Outcome() const { return outcome; }
    // How many frames a headless video stays on screen before it reports; 0 reports on the
    // next Update. A real video keeps the game waiting for seconds, and scripts can play that.
    void SetLength(int frames) { length = frames > 0 ? frames : 0; }

    // A video is being shown and its report has not been delivered yet.
    bool IsShowing() const { return showing > 0; }
    // Placements shown so far, in order.
    const RecentHistory<std::string>& Shown() const { return shown; }
    const std::set<std::string>& Loaded() const { return loaded; }

    // Set by the window app; when empty, the outcome setting decides.
    Presenter presenter;

  private:
    struct Report {
        Callback callback;
        AdResult result;
        int framesLeft = 0;  // Updates to wait before this report goes out
    };
    void Queue(Callback callback, AdResult result, int framesLeft = 0);

    bool initialized = false;
    std::string appId;
    AdOutcome outcome = AdOutcome::Complete;
    int length = 0;
    std::set<std::string> loaded;
    RecentHistory<std::string> shown;
    std::vector<Report> pending;
    std::vector<Report> delivering;
    int showing = 0;
};

const char* ToString(AdResult result);
const char* ToString(AdOutcome outcome);
}  // namespace Engine
