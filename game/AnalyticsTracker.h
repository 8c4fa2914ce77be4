// The scene's analytics hook: one event, carrying the configured token, each time the game
// enters a state that the publisher tracks.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Files::App {
class GameController;

class AnalyticsTracker : public Engine::Behaviour {
  public:
    std::string token = "sk7r0l";                      // the event token (6 characters), a setting
    Files::App::GameController* controller = nullptr;  // names the state in the record; may be absent

    // Sends one event with the token and no purchase receipt.
    virtual void TrackEvent();

    // The live tracker of the current scene, or nullptr.
    static AnalyticsTracker* Find();
};
}  // namespace Files::App
