// The play scene of the flow tests plus what the progression displays need: a UI canvas, the
// content's library (for the reward popup's gem pool) and the generated art, so the displays
// are built by the very builders the game uses.
#pragma once
#include <memory>

#include "content/Library.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/Mission.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
class RewardsFixture : public ControllerFixture {
  protected:
    Engine::GameObject* canvas = nullptr;

    RewardsFixture() {
        Engine::Resources* resources = runtime.Find<Engine::Resources>();
        runtime.Provide(std::make_unique<Content::Library>(*resources));
        canvas = scene.CreateObject<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    Files::App::Misc::Mission& CurrentMission() { return *missions->GetCurrentMission(); }
};
}  // namespace GameTest
