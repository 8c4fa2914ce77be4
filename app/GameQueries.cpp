// The game's scenario queries (state, score, lives, mission, ball, music) and the autopilot switch.
#include "app/GameQueries.h"

#include <array>
#include <string>

#include "app/Autopilot.h"
#include "app/BallScreen.h"
#include "app/DesignQueries.h"
#include "app/DisplayQueries.h"
#include "app/PoolQueries.h"
#include "app/PowerQueries.h"
#include "app/QueryRegistry.h"
#include "app/RewardQueries.h"
#include "app/ScenarioDriver.h"
#include "app/SceneCommand.h"
#include "app/ScreenQueries.h"
#include "app/ShareQueries.h"
#include "app/SoakCommand.h"
#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/GameController.h"
#include "game/TimedRewards.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/ControllerStreak.h"
#include "game/progress/LevelNumber.h"
#include "game/progress/Mission.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"

namespace App {
namespace {
using Files::App::GameController;
using State = GameController::State;
using Engine::Runtime;

// The names stand in the order of State's values, so value 4 reads "GAME"; a new state needs its
// name at the same position. A value past the end gives "UNKNOWN", and so does a negative one,
// which becomes a huge index in the cast.
const char* StateName(State s) {
    static constexpr std::array<const char*, 13> names = {"NONE",   "LOSE",    "MENU",     "PREPARE", "GAME",
                                                          "FINISH", "REVIVE",  "STORE",    "RENT",    "MORE",
                                                          "WHEEL",  "CAPTURE", "PROMOTION"};
    const auto i = static_cast<std::size_t>(s);
    return i < names.size() ? names[i] : "UNKNOWN";
}

// A word and not a number, so an absent object cannot be mistaken for a real value of 0.
QueryValue Missing() {
    return QueryValue::Word("missing");
}

// A query of the controller, or "missing" when the scene has none.
template <typename Read>
QueryRegistry::Query OfController(Read read) {
    // `read` is copied into the query because the query outlives this call. The controller is
    // looked up again on every evaluation, so no pointer is kept from one evaluation to the next,
    // when the scene may have changed.
    return [read](Runtime& rt, std::string_view) -> QueryValue {
        GameController* gc = Content::FindController(rt);
        return gc ? read(*gc) : Missing();
    };
}

// Null when there is no mission controller as well as when that controller has no current mission,
// so one test covers both for the caller.
Files::App::Misc::Mission* CurrentMission(GameController& gc) {
    return gc.controllers.mission ? gc.controllers.mission->GetCurrentMission() : nullptr;
}

template <typename Read>
QueryRegistry::Query OfMission(Read read) {
    // Built on OfController, which deals with an absent controller; only the absent mission is
    // left to handle here, and `read` can take a plain reference.
    return OfController([read](GameController& gc) {
        Files::App::Misc::Mission* m = CurrentMission(gc);
        return m ? read(*m) : Missing();
    });
}

template <typename Read>
QueryRegistry::Query OfBall(Read read) {
    // The game object is tested as well as the character, since readers go on to its transform and
    // a character without an object has none to offer.
    return OfController([read](GameController& gc) {
        return gc.character && gc.character->gameObject ? read(*gc.character) : Missing();
    });
}

}  // namespace

void RegisterGameQueries(QueryRegistry& r) {
    r.Add("state", OfController([](GameController& gc) { return QueryValue::Word(StateName(gc.state)); }));
    r.Add("previous", OfController([](GameController& gc) { return QueryValue::Word(StateName(gc.p)); }));
    r.Add("paused",
          OfController([](GameController& gc) { return QueryValue::Number(gc.IsPause() ? 1 : 0); }));
    // Adds the test for a missing counter and the wrapping into a number, so the readers below
    // only name a field. It is generic because each of them is a lambda of its own type.
    auto counter = [](auto read) {
        return OfController([read](GameController& gc) {
            return gc.counter ? QueryValue::Number(read(*gc.counter)) : Missing();
        });
    };
    r.Add("score", counter([](Files::App::ComponentCounter& c) { return c.values.score.current; }));
    r.Add("best", counter([](Files::App::ComponentCounter& c) { return c.values.score.best; }));
    r.Add("currency", counter([](Files::App::ComponentCounter& c) { return c.values.currency; }));
    // The lives and the level as the game reads and shows them (a damaged stored value is
    // pulled into range there); `prefs.KEY` gives the raw stored value.
    r.Add("lives", [](Runtime& rt, std::string_view) {
        // StoredLives() takes no runtime, so the store is looked for first. Without one the answer
        // is 0 and not "missing", unlike the controller's queries.
        return QueryValue::Number(rt.Find<Engine::Prefs>() ? Tallow::Package::TimedRewards::StoredLives()
                                                           : 0);
    });
    r.Add("level", [](Runtime& rt, std::string_view) {
        // The same guard as for `lives`, with the same 0 when no store is running.
        return QueryValue::Number(rt.Find<Engine::Prefs>() ? Files::App::LevelNumber::Stored() : 0);
    });
    r.Add("streak", OfController([](GameController& gc) {
              return gc.controllers.streak ? QueryValue::Number(gc.controllers.streak->GetIndex())
                                           : Missing();
          }));
    r.Add("mission.index",
          OfMission([](Files::App::Misc::Mission& m) { return QueryValue::Number(m.GetIndex()); }));
    r.Add("mission.type", OfMission([](Files::App::Misc::Mission& m) {
              // In the order of the mission's type values, with "UNKNOWN" for a value past the
              // end; the list must grow together with that enum.
              static constexpr std::array<const char*, 6> names = {"NONE",  "GAMES", "CURRENCY",
                                                                   "SCORE", "JUMP",  "BOOST"};
              const auto i = static_cast<std::size_t>(m.type);
              return QueryValue::Word(i < names.size() ? names[i] : "UNKNOWN");
          }));
    r.Add("mission.state", OfMission([](Files::App::Misc::Mission& m) {
              static constexpr std::array<const char*, 3> names = {"NONE", "NORMAL", "COMPLETE"};
              const auto i = static_cast<std::size_t>(m.state);
              return QueryValue::Word(i < names.size() ? names[i] : "UNKNOWN");
          }));
    r.Add("mission.progress", OfMission([](Files::App::Misc::Mission& m) {
              // The sum of what the mission started with and what has come since: a start of 7 and
              // a current of 2 give 9.
              return QueryValue::Number(m.values.start + m.values.current);
          }));
    r.Add("ball.x", OfBall([](Files::App::Entries::Character& c) {
              return QueryValue::Number(c.GetTransform()->Position().x);
          }));
    r.Add("ball.y", OfBall([](Files::App::Entries::Character& c) {
              return QueryValue::Number(c.GetTransform()->Position().y);
          }));
    r.Add("ball.z", OfBall([](Files::App::Entries::Character& c) {
              return QueryValue::Number(c.GetTransform()->Position().z);
          }));
    r.Add("ball.live", OfBall([](Files::App::Entries::Character& c) {
              return QueryValue::Number(c.states.create ? 1 : 0);
          }));
    // The ball's size against its full size: 1 in play, shrinking to 0 after a loss.
    r.Add("ball.scale", OfBall([](Files::App::Entries::Character& c) {
              // Only x is read, so the number speaks for the whole ball as long as it is scaled
              // evenly.
              return QueryValue::Number(c.GetTransform()->LocalScale().x);
          }));
    // What the player hears: a loop faded to silence (the pause popup's) counts as none.
    r.Add("music", OfController([](GameController& gc) {
              auto audible = [](const Engine::AudioSource* s) {
                  // Playing alone is not enough: a loop still running at volume 0.04 counts as
                  // silent. A null source does too, which spares the callers a test.
                  return s && s->IsPlaying() && s->volume > 0.05f;
              };
              const bool menu = gc.environment && audible(gc.environment->audio.menu);
              const bool game = gc.environment && audible(gc.environment->audio.game);
              // "both" has to be tested first; otherwise two loops sounding together would be
              // reported as "menu" alone.
              return QueryValue::Word(menu && game ? "both" : menu ? "menu" : game ? "game" : "none");
          }));
    RegisterScreenQueries(r);
    RegisterDesignQueries(r);
    RegisterBallScreenQueries(r);
    RegisterDisplayQueries(r);
    RegisterPowerQueries(r);
    RegisterPoolQueries(r);
    RegisterRewardQueries(r);
    RegisterShareQueries(r);
}

// Queries go into the driver's own registry, while the commands are given the whole driver to
// register with.
void RegisterGameScript(ScenarioDriver& driver) {
    RegisterGameQueries(driver.Queries());
    RegisterAutopilotCommand(driver);
    RegisterSceneCommand(driver);
    RegisterSoakCommand(driver);
}
}  // namespace App
