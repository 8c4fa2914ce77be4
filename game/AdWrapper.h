// The game's wrapper around the advertising service: one instance for the whole application,
// holding the service identifiers and placement names, showing rewarded and interstitial videos
// and paying a rewarded video's action at most once, only when the video completed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
enum class AdResult;
}

namespace Files::App {
class AdWrapper : public Engine::Behaviour {
  public:
    using Action = std::function<void()>;

    // Settings: identifiers of the publisher's accounts. They never go to the log.
    struct Video {
        std::string gameId = "4417561";
        std::string rewarded = "Android_Rewarded";
        std::string interstitial = "Android_Interstitial";
        std::string banner = "banner";
    };
    struct Mobile {
        std::string appId = "ca-app-pub-3940256099942544~3347511713";
        std::string bannerUnit = "ca-app-pub-3940256099942544/6300978111";
        std::string interstitialUnit = "ca-app-pub-3940256099942544/1033173712";
        std::string rewardedUnit = "ca-app-pub-3940256099942544/5224354917";
    };

    Video video;
    Mobile mobile;
    Action actionComplete;                   // runs when the current rewarded video completes
    bool rewardPending = false;              // a rewarded video is showing and has not paid yet
    static inline bool initialized = false;  // the services have been asked to start

    // The application's wrapper, or nullptr before one was created.
    static AdWrapper* Instance();

    // The first wrapper becomes the instance and starts the services; later ones remove
    // themselves.
    void Awake() override;
    void OnDestroy() override;

    virtual void ShowRewardedVideo(Action action);
    virtual void ShowInterstitialAd();
    // The service's end-of-video report for `placement`.
    virtual void OnVideoFinished(const std::string& placement, Engine::AdResult result);
    // 1 for accept, 2 for deny, under "UserConsent" and "CcpaConsent".
    virtual void SetUserConsent(bool accept);
    virtual void SetCCPAConsent(bool accept);

    static constexpr const char* UserConsentKey = "UserConsent";
    static constexpr const char* CcpaConsentKey = "CcpaConsent";

  private:
    void Present(const std::string& placement);

    // Reports of videos shown by a wrapper that is gone find this expired.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
    float frozenTimeScale = 1.0f;  // the game's time scale while a video covers it
    bool frozen = false;
    static inline AdWrapper* instance = nullptr;
};
}  // namespace Files::App
