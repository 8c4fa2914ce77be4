// The frame loop: the one place where the order of a frame lives. Input and application
// events, Start (and again before drawing, for what became active during the frame), fixed
// steps with physics, Update, scheduler and tweens, LateUpdate, the render world, audio,
// deferred disposal and drawing, each subsystem found in the runtime and skipped when absent
// so a bare runtime can run frames too.
#pragma once
#include <vector>

#include "engine/core/Types.h"
#include "engine/platform/FrameStats.h"
#include "engine/render/UiDrawList.h"

namespace Engine {
class Renderer;
class Runtime;
class SceneManager;
class UiSystem;

class FrameLoop {
  public:
    // Runs one frame of `rawDelta` real seconds (clamped to the runtime's maximumDeltaTime).
    void Step(Runtime& runtime, float rawDelta);

    // Application events from the window or a script. They are delivered at the start of the
    // next frame, or at once through DispatchApplicationEvents (a suspended app runs no frame).
    void PostPause(bool paused);
    void PostFocus(bool focused);
    void PostQuit();
    void DispatchApplicationEvents(Runtime& runtime);
    bool IsPaused() const { return paused; }
    bool HasQuit() const { return quit; }

    // Forgets the accumulator, queued events and the pause/quit state: a cold start.
    void Reset();

    // The drawable in pixels: the provided renderer's size, else `headlessSize`.
    Vec2 DrawableSize(const Runtime& runtime) const;

    // Fixed steps are capped per frame so a slow machine cannot fall into a spiral of steps;
    // the rest of the accumulated time is dropped.
    int maxFixedStepsPerFrame = 20;
    // Off while the window is minimised: the frame still runs, nothing is drawn.
    bool render = true;
    Vec2 headlessSize{540, 960};
    // When set, the update hooks, physics and drawing of each frame are timed into it.
    FrameStats* stats = nullptr;

    int FixedStepsLastFrame() const { return fixedStepsLastFrame; }
    const UiDrawList& DrawList() const { return drawList; }

  private:
    void RunFixedSteps(Runtime& runtime, float scaled);
    void FinishFrame(Runtime& runtime, float scaled, float unscaled, Vec2 drawable, UiSystem* ui,
                     Renderer* renderer);

    enum class EventKind { Pause, Focus, Quit };
    struct AppEvent {
        EventKind kind;
        bool value;
    };
    // Tweens outlive scenes, their targets do not: a scene change kills the tweens aimed at
    // anything it destroys, so no fade writes into a freed object on the next frame.
    void WatchSceneChanges(Runtime& runtime);
    std::vector<AppEvent> events;
    SceneManager* watchedScenes = nullptr;
    std::vector<AppEvent> delivering;
    UiDrawList drawList;
    double accumulator = 0;
    int fixedStepsLastFrame = 0;
    bool paused = false;
    bool quit = false;
};
}  // namespace Engine
