// The finish screen's display of another application: one entry of the list, picked anew
// each time it is made live, with its icon and name; a tap opens that application's store
// page. With an empty list it stays hidden.
#pragma once
#include <string>

#include "engine/core/Types.h"
#include "framework/entities/Button.h"

namespace Files::Entities {
class Text;
}
namespace Files::App {
class GameController;
}

namespace Files::App::Misc {
class DisplayApplication : public Files::Entities::Button {
  public:
    // The tilt it rests at; its exit turns it back to 0.
    static constexpr float kTilt = -5;

    Files::App::GameController* controller = nullptr;
    Files::CompnentNode* icon = nullptr;
    Files::Entities::Text* text = nullptr;
    std::string id;
    std::string name;
    std::string bundle;

    void OnCreate() override;
    void OnDestroy() override {}
    void OnPointerClick() override;

    // Makes the display in `slot` live and brings it in: from 200 to the right, fading in and
    // tilting to rest, the mirror of the finish screen's exit. Nothing for an empty slot or
    // an empty list.
    static void Enter(Files::CompnentNode* slot);

  private:
    Engine::Vec2 rest{0};
    bool restKnown = false;
};
}  // namespace Files::App::Misc
