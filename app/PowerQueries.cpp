// Reads of the running power-up and the live scene for scenario files.
#include "app/PowerQueries.h"

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/GameController.h"
#include "game/world/Character.h"

namespace App {
namespace {
using Engine::Runtime;
using Files::App::Entries::Character;

// Unlike OfPool's, this `Read` builds the QueryValue itself, because power.active answers with a
// word and the others with numbers. Without a controller or a character the answer is "missing",
// which Compare takes as a string: "missing" == 0 is false, so an absent ball does not pass for a
// magnet that is off.
template <typename Read>
QueryRegistry::Query OfBall(Read read) {
    return [read](Runtime& rt, std::string_view) -> QueryValue {
        Files::App::GameController* gc = Content::FindController(rt);
        if (!gc || !gc->character) return QueryValue::Word("missing");
        return read(*gc->character);
    };
}
}  // namespace

void RegisterPowerQueries(QueryRegistry& r) {
    r.Add("ball.coinvalue", OfBall([](Character& c) { return QueryValue::Number(c.coinvalue); }));
    r.Add("ball.magnet", OfBall([](Character& c) { return QueryValue::Number(c.MagnetOn() ? 1 : 0); }));
    r.Add("power.active", OfBall([](Character& c) {
              return QueryValue::Word(Files::App::Entries::PowerupTimers::Name(c.powerups.Active()));
          }));
    r.Add("power.left", OfBall([](Character& c) { return QueryValue::Number(c.powerups.Left()); }));
    // Registered without OfBall so that it also answers in a scene that has no ball. -1 means the
    // runtime has no scene manager.
    r.Add("scene", [](Runtime& rt, std::string_view) {
        const Engine::SceneManager* scenes = rt.Find<Engine::SceneManager>();
        return QueryValue::Number(scenes ? scenes->ActiveIndex() : -1);
    });
}
}  // namespace App
