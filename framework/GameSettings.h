// The application's settings object: frame rate, storage wipe, multi-touch, design resolution
// and the identifiers the store links are made from. One instance stands in the scene.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Files::Controllers {
class Controller;
}

namespace Files {
class GameSettings : public Engine::Behaviour {
  public:
    enum class Publisher : std::int32_t { NONE = 0, TOLVEN = 1, BRACKSEN = 2 };
    enum class Vendor : std::int32_t { NONE = 0, ADVERTISING = 1 };

    // What the settings ask of the application loop. Provided into the runtime at creation;
    // the app reads it there (no entry: no request, the loop keeps its own pace).
    struct Application {
        int targetFrameRate = -1;  // -1: the platform's default pace
        bool multiTouchEnabled = true;
    };

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kDesignResolutionWidth = 1080;
    static constexpr float kDesignResolutionHeight = 1920;
    static constexpr const char* kStoreLinkPrefix = "https://play.google.com/store/apps/details?id=";

    static GameSettings* instance;  // set at creation

    Files::Controllers::Controller* controller = nullptr;  // set in the scene
    float designResolutionWidth = kDesignResolutionWidth;
    float designResolutionHeight = kDesignResolutionHeight;
    Publisher publisher = Publisher::NONE;  // stored only
    Vendor vendor = Vendor::NONE;           // stored only
    bool disableStorage = false;
    bool disableMultitouch = false;
    bool disableApplicationLogs = false;
    std::string applicationIDApple;
    std::string applicationIDAndroid;
    // Store details page; the package identifier is appended.
    std::string storeLinkPrefix = kStoreLinkPrefix;

    // Becomes the instance, asks for 60 frames per second, wipes the store when storage is
    // disabled and switches multi-touch off when asked.
    void Awake() override;
    void OnDestroy() override;

    // Fields of the instance; defaults when there is none.
    static Files::Controllers::Controller* GetController();
    static float GetDesignResolutionWidth();
    static float GetDesignResolutionHeight();
    static bool IsApplicationLogsDisabled();
    static std::string GetApplicationID();
    // The installed application's package identifier.
    static std::string GetApplicationBundle();
    static std::string GetStoreLink();

    // The runtime's requests; defaults when the settings object never ran.
    static Application GetApplication();
};
}  // namespace Files
