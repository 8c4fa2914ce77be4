// The local advertising service: every report waits for the next Update so that callers see
// the same ordering as with a real network service (the call returns, the report comes later).
#include "engine/services/Ads.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
Ads* Ads::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Ads>() : nullptr;
}

void Ads::Initialize(const std::string& id) {
    appId = id;
    initialized = true;
}

void Ads::Load(const std::string& placement) {
    if (outcome != AdOutcome::Unavailable) loaded.insert(placement);
}

bool Ads::IsLoaded(const std::string& placement) const {
    // A local video is always ready once the service runs; Load only records interest.
    return initialized && outcome != AdOutcome::Unavailable;
}

void Ads::Show(const std::string& placement, Callback onFinish) {
    shown.Add(placement);
    ++showing;
    if (!initialized || outcome == AdOutcome::Unavailable) {
        Engine::Log("ads: no video for \"" + placement + "\"");
        Queue(std::move(onFinish), AdResult::Failed);
        return;
    }
    if (presenter) {
        // The presenter may report at once or many frames later; either way the caller hears of it
        // from Update. The report is accepted once.
        auto done = [this, callback = std::move(onFinish), reported = false](AdResult result) mutable {
            if (reported) return;
            reported = true;
            Queue(std::move(callback), result);
        };
        presenter(placement, std::move(done));
        return;
    }
    AdResult result = outcome == AdOutcome::Complete ? AdResult::Completed
                      : outcome == AdOutcome::Skip   ? AdResult::Skipped
                                                     : AdResult::Failed;
    Queue(std::move(onFinish), result, length);
}

void Ads::Queue(Callback callback, AdResult result, int framesLeft) {
    pending.push_back({std::move(callback), result, framesLeft});
}

void Ads::Update() {
    // Reports queued by the callbacks themselves (a video shown after another) wait a frame;
    // videos still playing go back to the queue in their order.
    delivering.swap(pending);
    for (Report& report : delivering) {
        if (report.framesLeft > 0) {
            --report.framesLeft;
            pending.push_back(std::move(report));
            continue;
        }
        --showing;
        if (report.callback) report.callback(report.result);
    }
    delivering.clear();
}

const char* ToString(AdResult result) {
    switch (result) {
        case AdResult::Completed:
            return "completed";
        case AdResult::Skipped:
            return "skipped";
        case AdResult::Failed:
            return "failed";
    }
    return "?";
}

const char* ToString(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Complete:
            return "complete";
        case AdOutcome::Skip:
            return "skip";
        case AdOutcome::Fail:
            return "fail";
        case AdOutcome::Unavailable:
            return "unavailable";
    }
    return "?";
}
}  // namespace Engine
