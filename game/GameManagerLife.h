// The facade through which the game asks for and changes lives; also keeps a separate coin
// count that the gem balance does not use.
#pragma once
#include <cstdint>

class GameManagerLife {
  public:
    enum class RewardvideoType : std::int32_t { coins = 0, Life = 1 };
    enum class MissionType : std::int32_t {
        None = 0,
        TimeAttack = 1,
        EscapeMission = 2,
        ScoreMission = 3,
        FreeMode = 4
    };

    // Made on first use; lives as long as the program.
    static GameManagerLife* Instance();

    void AddLifeIncriment(std::int32_t n);
    void DeductLife(std::int32_t n);
    void giveLife(std::int32_t n);
    void fillAllLives();
    std::int32_t getAvailableLives();
    std::int32_t getMaximumLives();
    float getTimerStateInSeconds();
    float getMaxTimeToFillLifeInSeconds();
    void showDailyRewardPanel() {}

    std::int32_t GetCoin();
    void SetCoin(std::int32_t coins, bool isIncrement);
    void RestCoin();

    GameManagerLife(const GameManagerLife&) = delete;
    GameManagerLife& operator=(const GameManagerLife&) = delete;

  private:
    GameManagerLife() = default;
};
