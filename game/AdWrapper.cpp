// The advertising wrapper: start-up of the video service, showing by placement, the once-only
// payment of a completed rewarded video, reloading, and the stored consent answers.
#include "game/AdWrapper.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"

namespace Files::App {
AdWrapper* AdWrapper::Instance() {
    return instance;
}

void AdWrapper::Awake() {
    if (instance && instance != this) {
        // The first wrapper of the application keeps the services and their reports.
        gameObject->GetScene()->Destroy(gameObject);
        return;
    }
    instance = this;
    Engine::SceneManager::DontDestroyOnLoad(gameObject);
    // One local service plays every placement; the mobile network's identifiers stay settings
    // for a build that links that network.
    if (Engine::Ads* ads = Engine::Ads::Current()) {
        ads->Initialize(video.gameId);
        ads->Load(video.interstitial);
        ads->Load(video.rewarded);
    }
    initialized = true;
}

void AdWrapper::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    if (frozen)
        if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
            runtime->time.timeScale = frozenTimeScale;
    frozen = false;
}

void AdWrapper::ShowRewardedVideo(Action action) {
    actionComplete = std::move(action);
    Engine::Ads* ads = Engine::Ads::Current();
    if (!ads || !ads->IsInitialized()) {
        Engine::Log("ads: the rewarded video is not ready");
        return;
    }
    rewardPending = true;
    Present(video.rewarded);
}

void AdWrapper::ShowInterstitialAd() {
    Engine::Ads* ads = Engine::Ads::Current();
    if (!ads || !ads->IsInitialized()) {
        Engine::Log("ads: the interstitial is not ready");
        return;
    }
    Present(video.interstitial);
}

void AdWrapper::Present(const std::string& placement) {
    Engine::Ads* ads = Engine::Ads::Current();
    // On a phone the video covers the game and the engine stands still under it; here game
    // time stops until the report comes, so no countdown runs out behind the video.
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (!frozen) {
        frozenTimeScale = runtime.time.timeScale;
        frozen = true;
    }
    runtime.time.timeScale = 0.0f;
    ads->Show(placement, [this, placement, alive = std::weak_ptr<bool>(lifetime)](Engine::AdResult result) {
        if (alive.expired()) return;
        OnVideoFinished(placement, result);
    });
}

void AdWrapper::OnVideoFinished(const std::string& placement, Engine::AdResult result) {
    if (frozen) {
        Engine::Runtime::Current().time.timeScale = frozenTimeScale;
        frozen = false;
    }
    if (result == Engine::AdResult::Completed) {
        if (placement == video.rewarded && rewardPending) {
            // Cleared first: the reward may well show another video.
            rewardPending = false;
            if (actionComplete) actionComplete();
        }
    } else if (placement == video.rewarded) {
        rewardPending = false;
    }
    if (Engine::Ads* ads = Engine::Ads::Current()) ads->Load(placement);
}

void AdWrapper::SetUserConsent(bool accept) {
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(UserConsentKey, accept ? 1 : 2);
}

void AdWrapper::SetCCPAConsent(bool accept) {
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(CcpaConsentKey, accept ? 1 : 2);
}
}  // namespace Files::App
