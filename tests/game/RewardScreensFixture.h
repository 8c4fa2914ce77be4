// The menu loop with the reward screens and popups as the game scene builds them: the wheel and
// the calendar under the loop's popups, the store's unlock popups, and the present and gem
// reward popups over everything.
#pragma once
#include <memory>

#include "content/Library.h"
#include "content/screens/RewardLayouts.h"
#include "content/screens/StoreLayouts.h"
#include "framework/Storage.h"
#include "framework/Times.h"
#include "game/store/Item.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
class RewardScreensFixture : public MenuLoopFixture {
  protected:
    RewardScreensFixture() {
        // The content's library makes the pools' templates: the reward shower, the sparkles.
        if (Engine::Resources* resources = runtime.Find<Engine::Resources>())
            runtime.Provide(std::make_unique<Content::Library>(*resources));
    }

    void SetUp() override {
        screensUnder = [this](Engine::GameObject* canvas) {
            Content::Screens::BuildStore(scene, canvas, controller);
        };
        screensOver = [this](Engine::GameObject* canvas) {
            Content::Screens::BuildStoreOverlays(scene, canvas, controller);
        };
        BuildLoop();
        // The popups clone the gem of the mission reward's pool, built last by the loop.
        Content::Screens::BuildRewards(scene, scene.Find("Canvas"), controller);
        scene.FlushAwake();
        Frame();
    }

    int Gems() const { return counter->values.currency; }
    std::int32_t Now() const { return Files::Times::Now(); }
    // Moves the device clock, as time passing while the game runs or is closed.
    void Advance(double seconds) { runtime.clock.Advance(seconds); }

    // Every item that a prize could draw is owned: nothing is left to give.
    void OwnEverything(Files::App::Misc::Item::Type type) {
        store->ForEachItem([type](Files::App::Misc::Item& item) {
            if ((type == Files::App::Misc::Item::Type::NONE || item.type == type) &&
                item.state == Files::App::Misc::Item::State::LOCKED)
                item.state = Files::App::Misc::Item::State::NORMAL;
        });
    }
};
}  // namespace GameTest
