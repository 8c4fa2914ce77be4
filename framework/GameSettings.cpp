// The settings object's start-up requests and its static accessors.
#include "framework/GameSettings.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "framework/Storage.h"

namespace Files {
// Applies the start-up requests of the settings object and answers static queries about it. Awake
// publishes the object here, and the getters that read it fall back to constants, null, false or
// empty text while it is null. The requests themselves are kept in the Runtime, where
// GetApplication looks them up.
GameSettings* GameSettings::instance = nullptr;

namespace {
// Makes the record on first use and hands its ownership to the Runtime; later calls find that same
// one.
GameSettings::Application& Requests() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (auto* requests = runtime.Find<GameSettings::Application>()) return *requests;
    return *runtime.Provide(std::make_unique<GameSettings::Application>());
}
}  // namespace

void GameSettings::Awake() {
    instance = this;
    GameSettings::Application& requests = Requests();
    requests.targetFrameRate = kTargetFrameRate;
    // The window paces its frames by this request unless the command line set a rate.
    if (Engine::Application* application = Engine::Application::Current())
        application->RequestFrameRate(kTargetFrameRate);
    // A build for demos and reviews starts from scratch every time.
    if (disableStorage) Storage::Clear();
    // Only switched off here: with the flag clear, the record keeps the value it had.
    if (disableMultitouch) requests.multiTouchEnabled = false;
}

void GameSettings::OnDestroy() {
    // If another settings object has since taken over in its own Awake, destroying this one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

Files::Controllers::Controller* GameSettings::GetController() {
    return instance ? instance->controller : nullptr;
}

float GameSettings::GetDesignResolutionWidth() {
    return instance ? instance->designResolutionWidth : kDesignResolutionWidth;
}

float GameSettings::GetDesignResolutionHeight() {
    return instance ? instance->designResolutionHeight : kDesignResolutionHeight;
}

bool GameSettings::IsApplicationLogsDisabled() {
    return instance && instance->disableApplicationLogs;
}

std::string GameSettings::GetApplicationID() {
    return instance ? instance->applicationIDAndroid : std::string();
}

std::string GameSettings::GetApplicationBundle() {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->Identifier() : std::string();
}

// Without an Application the bundle is empty, so the link is the bare prefix.
std::string GameSettings::GetStoreLink() {
    const std::string prefix = instance ? instance->storeLinkPrefix : std::string(kStoreLinkPrefix);
    return prefix + GetApplicationBundle();
}

// Returns a copy, or default values when there is no Runtime or no record; unlike Requests, it
// never creates one.
GameSettings::Application GameSettings::GetApplication() {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    const auto* requests = runtime ? runtime->Find<GameSettings::Application>() : nullptr;
    return requests ? *requests : GameSettings::Application{};
}
}  // namespace Files
