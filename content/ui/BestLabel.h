// Shows the best score on a UI text, kept up to date while it is on screen: the score panels
// of the menu and the finish screen carry it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}
namespace Files::App {
class GameController;
}

namespace Content::Ui {
class BestLabel : public Engine::Behaviour {
  public:
    Files::App::GameController* controller = nullptr;
    Engine::Text* text = nullptr;
    std::string prefix = "BEST ";

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

  private:
    void Refresh();
    std::int32_t shown = -1;
};
}  // namespace Content::Ui
