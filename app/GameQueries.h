// The game's values a scenario can read (state, score, lives, mission, ball...), registered in
// the driver's query registry beside the engine's own.
#pragma once

namespace App {
class ScenarioDriver;
class QueryRegistry;

void RegisterGameQueries(QueryRegistry& registry);
// The game's queries and the autopilot command, for the Launcher's registerScript hook.
void RegisterGameScript(ScenarioDriver& driver);
}  // namespace App
