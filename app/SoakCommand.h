// The `soak SECONDS EVERY` command: play on for a stretch of wall-clock time and print a
// sample of the process's memory and the scene's object counts at every interval.
#pragma once

namespace App {
class ScenarioDriver;

void RegisterSoakCommand(ScenarioDriver& driver);
}  // namespace App
