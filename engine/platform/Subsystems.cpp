// The set of subsystems every app and test runs with, in one place.
#include "engine/platform/Subsystems.h"

#include <filesystem>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/Links.h"
#include "engine/services/Purchases.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {
// Fills a runtime with its subsystems in two groups. InstallSubsystems provides the ones that
// outlast a scene, such as preferences and resources, and then calls ProvideSceneBound for the
// ones tied to a single run. ResetSceneSubsystems repeats only the second group, so a restart gets
// fresh instances beside the surviving first group. The ad outcome and length are read from the
// options on each call, so a change made there carries into the next run.
void ProvideSceneBound(Runtime& runtime, const SubsystemOptions& options) {
    runtime.Provide(std::make_unique<Input>());
    runtime.Provide(std::make_unique<TweenManager>());
    runtime.Provide(std::make_unique<PhysicsWorld>());
    runtime.Provide(std::make_unique<RenderSettings>());
    runtime.Provide(std::make_unique<RenderWorld>());
    runtime.Provide(std::make_unique<UiSystem>());
    auto ads = std::make_unique<Ads>();
    ads->SetOutcome(options.adsOutcome);
    ads->SetLength(options.adsLength);
    runtime.Provide(std::move(ads));
    runtime.Provide(std::make_unique<Purchases>());
}
}  // namespace

void InstallSubsystems(Runtime& runtime, const SubsystemOptions& options) {
    const bool persistent = !options.prefsPath.empty();
    // SQLite takes :memory: as a private database that never touches the disk. An empty path would
    // leave Prefs without a database, and its Save would return false.
    runtime.Provide(std::make_unique<Prefs>(persistent ? options.prefsPath : std::string(":memory:")));
    {
        auto resources = std::make_unique<Resources>();
        // Generated art is kept beside the player's store, so a real store means a real cache.
        if (persistent)
            resources->SetCacheFolder(std::filesystem::path(options.prefsPath).parent_path().string());
        runtime.Provide(std::move(resources));
    }
    runtime.Provide(
        std::make_unique<Analytics>(persistent ? Analytics::PathBeside(options.prefsPath) : std::string()));
    runtime.Provide(std::make_unique<Links>());
    runtime.Provide(std::make_unique<Application>());
    runtime.Provide(std::make_unique<AudioSystem>(options.headless ? AudioSystem::Device::Null
                                                                   : AudioSystem::Device::Sdl));
    // Provided under the base type Renderer, the same type WindowApp::Attach uses for its own
    // renderer when this flag is off.
    if (options.nullRenderer)
        runtime.Provide<Renderer>(std::make_unique<NullRenderer>(options.width, options.height));
    ProvideSceneBound(runtime, options);
}

void ResetSceneSubsystems(Runtime& runtime, const SubsystemOptions& options) {
    // Ads callbacks and purchase listeners may hold pointers into the old scene: they go with it.
    ProvideSceneBound(runtime, options);
    // Application survives the reset, so a quit request from the old run would still stand and
    // StepFrame would end the new run on its first frame.
    if (Application* app = runtime.Find<Application>()) app->ClearQuit();
}
}  // namespace Engine
