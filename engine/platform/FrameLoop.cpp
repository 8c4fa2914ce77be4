// The frame order of the engine, in one function.
#include "engine/platform/FrameLoop.h"

#include <algorithm>
#include <unordered_set>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/services/Ads.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
void FrameLoop::PostPause(bool value) {
    events.push_back({EventKind::Pause, value});
}
void FrameLoop::PostFocus(bool value) {
    events.push_back({EventKind::Focus, value});
}
void FrameLoop::PostQuit() {
    events.push_back({EventKind::Quit, true});
}

void FrameLoop::Reset() {
    events.clear();
    accumulator = 0;
    fixedStepsLastFrame = 0;
    paused = false;
    quit = false;
    render = true;
}

Vec2 FrameLoop::DrawableSize(const Runtime& runtime) const {
    if (const Renderer* r = runtime.Find<Renderer>())
        return {static_cast<float>(r->Width()), static_cast<float>(r->Height())};
    return headlessSize;
}

void FrameLoop::DispatchApplicationEvents(Runtime& runtime) {
    if (events.empty()) return;
    // Hooks may post more events (a behaviour that quits on pause); those wait for the next round.
    delivering.clear();
    delivering.swap(events);
    Scene& scene = runtime.GetScene();
    Prefs* prefs = runtime.Find<Prefs>();
    for (const AppEvent& e : delivering) {
        if (quit) break;
        switch (e.kind) {
            case EventKind::Pause:
                if (e.value == paused) break;  // a minimise after a focus loss is one pause, not two
                paused = e.value;
                scene.CallApplicationPause(paused);
                // A paused app may be killed without another word: what was played must be on disk.
                if (paused && prefs) prefs->Save();
                break;
            case EventKind::Focus:
                scene.CallApplicationFocus(e.value);
                break;
            case EventKind::Quit:
                quit = true;
                scene.CallApplicationQuit();
                if (prefs) prefs->Save();
                break;
        }
    }
    delivering.clear();
}

// 3. Fixed steps on game time: a time scale of 0.5 gives half as many steps per frame.
void FrameLoop::RunFixedSteps(Runtime& runtime, float scaled) {
    Time& time = runtime.time;
    Scene& scene = runtime.GetScene();
    PhysicsWorld* physics = runtime.Find<PhysicsWorld>();
    accumulator += scaled;
    fixedStepsLastFrame = 0;
    const float fixed = time.fixedDeltaTime;
    if (fixed > 0) {
        // Inside a fixed step deltaTime reads as the step, as behaviours written for fixed
        // updates expect.
        time.inFixedStep = true;
        time.deltaTime = fixed;
        while (accumulator >= fixed) {
            if (fixedStepsLastFrame == maxFixedStepsPerFrame) {
                accumulator = 0;
                break;
            }
            accumulator -= fixed;
            ++fixedStepsLastFrame;
            {
                PhaseTimer timer(stats, FrameStats::Update);
                scene.CallFixedUpdate();
            }
            if (physics) {
                PhaseTimer timer(stats, FrameStats::Physics);
                physics->Step(fixed);
            }
            time.fixedTime += fixed;
        }
        time.inFixedStep = false;
        time.deltaTime = scaled;
    }
}

// 7. Particles and visibility, audio, disposal, then the picture.
void FrameLoop::FinishFrame(Runtime& runtime, float scaled, float unscaled, Vec2 drawable, UiSystem* ui,
                            Renderer* renderer) {
    Scene& scene = runtime.GetScene();
    if (RenderWorld* world = runtime.Find<RenderWorld>()) {
        world->Simulate(scaled);
        world->UpdateVisibility();
    }
    if (AudioSystem* audio = runtime.Find<AudioSystem>()) audio->Update(unscaled);
    scene.FlushDisposal();
    if (renderer && render) {
        PhaseTimer timer(stats, FrameStats::Render);
        drawList.Clear();
        // Nothing headless draws the canvas: a screenshot builds its own list.
        if (ui && !renderer->IsHeadless()) ui->BuildDrawList(scene, drawList, drawable);
        renderer->Render(scene, drawList);
    }
}

void FrameLoop::Step(Runtime& runtime, float rawDelta) {
    Time& time = runtime.time;
    const float unscaled = std::clamp(rawDelta, 0.0f, time.maximumDeltaTime);
    const float scaled = unscaled * std::max(time.timeScale, 0.0f);
    runtime.clock.Tick(unscaled);
    time.unscaledDeltaTime = unscaled;
    time.deltaTime = scaled;
    time.unscaledTime += unscaled;
    time.time += scaled;
    ++time.frameCount;

    Scene& scene = runtime.GetScene();
    Input* input = runtime.Find<Input>();
    UiSystem* ui = runtime.Find<UiSystem>();
    Renderer* renderer = runtime.Find<Renderer>();
    const Vec2 drawable = DrawableSize(runtime);

    // 1. Input, UI events, service callbacks and application events; then Awake for what
    //    was built since the last frame.
    if (input) {
        input->BeginFrame();
        if (ui) ui->Process(*input, drawable);
    }
    if (Ads* ads = runtime.Find<Ads>()) ads->Update();
    DispatchApplicationEvents(runtime);
    {
        PhaseTimer timer(stats, FrameStats::Update);
        scene.FlushAwake();

        // 2. Start.
        scene.RunStarts();
    }

    RunFixedSteps(runtime, scaled);

    {
        PhaseTimer timer(stats, FrameStats::Update);
        // 4. Update.
        scene.CallUpdate();

        // 5. Scheduler and tweens, on game and real time.
        runtime.scheduler.Update(scaled, unscaled);
        if (TweenManager* tweens = runtime.Find<TweenManager>()) tweens->Update(scaled, unscaled);

        // 6. LateUpdate.
        scene.CallLateUpdate();

        // Behaviours made active during the frame (a screen shown by a tween's callback) start
        // before the frame is drawn: what their Start hides is never drawn once.
        scene.FlushAwake();
        scene.RunStarts();
    }

    FinishFrame(runtime, scaled, unscaled, drawable, ui, renderer);

    // 8. Scene loads asked for during the frame: the next frame runs on the new scene.
    WatchSceneChanges(runtime);
    if (SceneManager* scenes = runtime.Find<SceneManager>()) scenes->EndFrame(runtime);
}

void FrameLoop::WatchSceneChanges(Runtime& runtime) {
    SceneManager* scenes = runtime.Find<SceneManager>();
    if (!scenes || scenes == watchedScenes) return;
    watchedScenes = scenes;
    Runtime* owner = &runtime;  // the runtime owns the scene list, so it outlives the listener
    scenes->unloading.Subscribe([owner] {
        TweenManager* tweens = owner->Find<TweenManager>();
        if (!tweens) return;
        std::unordered_set<const void*> doomed;
        std::vector<Component*> components;
        for (GameObject* root : owner->GetScene().Roots()) {
            if (root->GetComponent<KeepOnLoad>()) continue;
            components.clear();
            root->GetComponentsInChildren<Component>(components, true);
            for (Component* c : components) {
                doomed.insert(c);
                doomed.insert(c->gameObject);
            }
        }
        tweens->KillByTargets(doomed);
    });
}
}  // namespace Engine
