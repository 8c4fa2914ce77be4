// Installs every engine subsystem into a runtime, in the headless or the window flavour, so
// both apps and the tests start from the same set.
#pragma once
#include <string>

#include "engine/services/Ads.h"

namespace Engine {
class Runtime;

struct SubsystemOptions {
    bool headless = true;
    // The preferences store; empty keeps it in memory only (tests) and analytics with it;
    // else analytics.jsonl goes beside it.
    std::string prefsPath;
    AdOutcome adsOutcome = AdOutcome::Complete;
    int adsLength = 0;  // frames a headless video lasts
    // Provide a NullRenderer of this size (headless); the window app provides its own renderer.
    bool nullRenderer = true;
    int width = 540;
    int height = 960;
};

// Provides tweens, physics, render world and settings, UI, audio, input, preferences,
// resources and services.
void InstallSubsystems(Runtime& runtime, const SubsystemOptions& options);

// Replaces what belongs to one run of the scene (tweens, physics, render world, UI, input,
// ads callbacks, purchase listeners, the quit request) with fresh instances; preferences,
// resources, audio device, renderer and the records of links and analytics stay.
void ResetSceneSubsystems(Runtime& runtime, const SubsystemOptions& options);
}  // namespace Engine
