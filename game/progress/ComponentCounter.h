// The numbers of a run and of the player's progress: score, best score, gem balance, the time
// bonus of a springboard jump and the revives left in the run. Best and balance are persisted.
#pragma once
#include <cstdint>

#include "game/world/Entity.h"

namespace Files {
class CompnentNode;
namespace Entities {
class Text;
}
}  // namespace Files

namespace Files::App::Screens {
class ScreenGame;
}

namespace Files::App {
class ComponentCounter : public Files::App::Entries::Entity {
  public:
    struct Score {
        std::int32_t current = 0;  // score of the running game
        std::int32_t best = 0;     // best ever, raised live during the run
        bool update = false;       // a new best was reached in this run
    };
    struct Values {
        Score score;
        std::int32_t time = 0;  // 0 when no bonus runs; else GAME frames since the jump, from 1
        std::int32_t games = 0;
        std::int32_t currency = 0;  // the gem balance
    };
    struct Texts {
        Files::Entities::Text* currency = nullptr;  // shows the balance
        Files::Entities::Text* time = nullptr;      // pops up with the cashed time bonus
    };

    Values values;
    std::int32_t reset = 0;                   // revives still allowed in this run
    Files::CompnentNode* currency = nullptr;  // the gem display group that pulses
    Texts texts;
    Files::App::Screens::ScreenGame* gamescreen = nullptr;

    void OnStart() override;

    virtual void OnMenu();
    virtual void OnGame();
    virtual void OnFinish();
    virtual void OnRevive();
    virtual void OnStore() {}
    virtual void OnRent() {}
    virtual void OnMore() {}
    virtual void OnWheel() {}
    virtual void OnCapture() {}
    virtual void OnPromotion() {}
    // Adds value times the stored score multiplier, only in GAME; missions see the base value.
    virtual void OnScore(std::int32_t value);
    // Adds (or, negative, spends) gems and pulses the display; does not save.
    virtual void OnCurrency(std::int32_t value);
    virtual void OnTimeStart();
    virtual void OnTimeFinish();
    virtual void OnLose();
    virtual void OnBest();
    virtual void Reset();
    virtual void Save();
    virtual void UpdateMenu() {}
    virtual void UpdatePrepare() {}
    virtual void UpdateGame();
    virtual void UpdateFinish() {}
    virtual void UpdateRevive() {}
    virtual void UpdateStore() {}
    virtual void UpdateRent() {}
    virtual void UpdateMore() {}
    virtual void UpdateWheel() {}
    virtual void UpdateCapture() {}
    virtual void UpdatePromotion() {}
    virtual void UpdateData();

    std::int32_t GetCurrency() const { return values.currency; }
};
}  // namespace Files::App
