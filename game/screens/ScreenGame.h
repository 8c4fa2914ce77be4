// The heads-up display of GAME: score, time bonus, perfect-landing points, level numbers and
// the progress bar toward the level's distance; it notices the distance being covered and
// runs the level-complete sequence that ends in FINISH.
#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "game/screens/Screen.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Entries {
class Character;
}

namespace Files::App::Screens {
class ScreenFinish;

class ScreenGame : public Files::App::Screens::Screen {
  public:
    using ClickAction = Engine::Event<>;

    struct Buttons {
        Files::Entities::Button* pause = nullptr;
    };
    struct Texts {
        Files::Entities::Text* streak = nullptr;
        Files::Entities::Text* score = nullptr;
        Files::Entities::Text* time = nullptr;
    };

    // Raised once per run when the level's distance has been covered.
    static inline ClickAction OnClicked;

    Engine::Slider* progressBar = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::Text* nextlevelText = nullptr;
    Engine::Text* distancetext = nullptr;
    bool levelCompleted = false;
    Engine::GameObject* levelAnim = nullptr;
    Engine::GameObject* Confetti = nullptr;
    ScreenFinish* FinishScreen = nullptr;
    Files::App::Entries::Character* _character = nullptr;
    Engine::Vec3 startingPos{0};
    float distnace = 0;
    Buttons buttons;
    bool revived = false;    // the next ResetStats keeps the bar where it is
    bool stopscore = false;  // the counter adds no score while set
    Texts texts;

    bool CustomShow() override;
    bool CustomHide() override;
    void OnShow() override;
    void OnHide() override;
    virtual void OnLose();
    virtual void OnTimeStart();
    virtual void OnTimeFinish();
    virtual void OnPerfect();
    // With `action`, pauses the controller first; then fades the score and time out.
    virtual void OnPause(bool action);
    virtual void OnResume();
    // The counter's refresh: score, distance, bar and time bonus.
    virtual void UpdateData();

    void ResetStats();
    // Confetti at 0.5 s, the level animation at 1 s, FINISH at 4 s; only once the distance
    // has been covered. The seconds count only while the run plays: a pause holds them, and a
    // run left behind (restart, menu) takes its celebration with it.
    void CompleteLevel();
    bool Celebrating() const { return celebration != 0; }
    void confetti();
    void finish();
    void FinishGame();

    // Level n asks for n * 400 + 200.
    static float LevelDistance(std::int32_t level);

    ~ScreenGame() override;

  private:
    std::uint64_t celebration = 0;  // the scheduler routine of the level-complete sequence
    double celebrated = 0;          // seconds of play since the level was completed
    double celebrationClock = 0;    // game time at the routine's last step
    int celebrationStep = 0;        // how many of its three calls have run

    // One step of the routine; false ends it.
    bool Celebrate();
    void EndCelebration();
};
}  // namespace Files::App::Screens
