// One mission: a task generated at random the first time its number is reached, its progress
// through the games, its description and its record in the preferences store.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Files::App {
class GameController;
}

namespace Files::App::Misc {
// Owned through a shared pointer by the missions controller: the delayed steps of a finished
// run keep the mission that scheduled them alive after the next one has replaced it.
class Mission : public std::enable_shared_from_this<Mission> {
  public:
    enum class Type : std::int32_t { NONE = 0, GAMES = 1, CURRENCY = 2, SCORE = 3, JUMP = 4, BOOST = 5 };
    enum class Behaviour : std::int32_t { NONE = 0, GAMES = 1, PROGRESSIVE = 2, ONCE = 3 };
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, COMPLETE = 2 };

    struct Values {
        std::int32_t start = 0;     // progress banked from earlier stretches of play
        std::int32_t complete = 0;  // the target
        std::int32_t current = 0;   // progress since the last banking; never stored
        std::int32_t games = 0;     // games allowed (behaviour GAMES), else 0
        std::int32_t plays = 0;     // games finished in the current window
        std::int32_t attempts = 0;  // games finished while in progress; never cleared
        std::int32_t currency = 0;  // the reward in gems
    };

    Behaviour behaviour = Behaviour::NONE;
    Values values;
    State state = State::NONE;
    Type type = Type::NONE;
    std::int32_t index = 0;  // the mission's number, from 1
    std::int32_t games = 0;
    std::int32_t currency = 0;
    bool reset = false;  // the window of games ran out; cleared when the finished game is processed
    Files::App::GameController* controller = nullptr;

    // Loads mission `index`, generating and storing it when it was never generated.
    Mission(Files::App::GameController* controller, std::int32_t index);
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    virtual void OnNormal() {}
    virtual void OnComplete();
    virtual void OnMenu() {}
    virtual void OnGame();
    // Banks the progress of the stretch of play that has ended.
    void Bank();
    virtual void OnFinish();
    virtual void OnRevive() {}
    virtual void OnStore() {}
    virtual void OnRent() {}
    virtual void OnMore() {}
    virtual void OnWheel() {}
    virtual void OnCapture() {}
    virtual void OnPromotion() {}
    virtual void OnCurrency(std::int32_t value);
    virtual void OnScore(std::int32_t value);
    virtual void OnJump(std::int32_t value);
    virtual void OnBoost(std::int32_t value);
    virtual std::int32_t GetIndex();
    virtual std::string GetDescription();
    virtual void ChangeState(State value);
    // Banks the progress and saves.
    virtual void Fix();
    // Clears the progress and the window of games; attempts stay.
    virtual void Reset();
    virtual void Load();
    virtual void Save();
    // Generates this mission; false when its record already exists.
    virtual bool Create();
    // Draws the mission of this number afresh (Create without the check that it exists).
    void Generate();
    virtual void Update(std::int32_t value);

    // "missions.{index}" followed by `suffix`.
    static std::string Key(std::int32_t index, const std::string& suffix = "");

  private:
    // The keys Save writes, made once per mission number: a mission saves at every boost
    // taken, and its keys are too long to be built without the heap.
    std::array<std::string, 10> savedKeys;
    std::int32_t savedKeysIndex = 0;
};
}  // namespace Files::App::Misc
