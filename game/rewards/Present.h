// The finish screen's timed present: it counts down to the next free present, pulses once one
// is waiting, shakes when tapped too early, and a tap on a waiting present opens the present
// popup and starts the next countdown. The waits follow a fixed table, then repeat a cycle.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/Button.h"

namespace Engine {
class AudioSource;
}
namespace Files::App {
class GameController;
}
namespace Files::Entities {
class Text;
}

namespace Files::App::Misc::Buttons {
class Present : public Files::Entities::Button {
  public:
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, ACTIVE = 2 };
    struct Audio {
        Engine::AudioSource* active1 = nullptr;  // the three beats of the pulse
        Engine::AudioSource* active2 = nullptr;
        Engine::AudioSource* active3 = nullptr;
        Engine::AudioSource* normal = nullptr;  // a tap while counting down
    };

    Files::App::GameController* controller = nullptr;
    Files::Entities::Text* text1 = nullptr;  // the countdown: minutes, seconds
    Files::Entities::Text* text2 = nullptr;  // shown while a present waits
    Audio audio;
    State state = State::NONE;

    static constexpr const char* IndexKey = "present.index";
    // Strings made once: the countdown reads them every frame.
    static inline const std::string CurrentKey = "present.time.current";
    static inline const std::string ElapsedKey = "present.time.elapsed";
    static constexpr int Rows = 7;
    // Minutes to wait at each row of the table, and the row that follows it.
    static constexpr std::array<std::int32_t, Rows> WaitMinutes{5, 15, 30, 60, 15, 45, 60};
    static constexpr std::array<std::int32_t, Rows> NextRow{1, 2, 3, 4, 5, 6, 1};

    virtual void OnNormal();
    virtual void OnActive();
    // When the next present is due; 0 before any countdown.
    virtual std::int32_t GetTime();
    // Starts the next countdown from now.
    virtual void ChangeTime();
    virtual void ChangeState(State value);
    virtual void UpdateNormal();
    virtual void UpdateActive() {}

    void OnCreate() override;
    void OnDestroy() override {}
    void Update() override;
    void OnPointerClick() override;
    void OnPointerClickAudio() override;

  private:
    std::int64_t shown = -1;             // the seconds left that the countdown shows
    std::vector<std::string> countdown;  // its minutes and seconds, kept to be refilled in place
};
}  // namespace Files::App::Misc::Buttons
