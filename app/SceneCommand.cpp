// Scene loads from scenario files.
#include "app/SceneCommand.h"

#include <string>

#include "app/CommandRegistry.h"
#include "app/ScenarioDriver.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace App {
// Registers "scene" as a pair of callbacks: the first checks a script line and returns an error
// text, empty when the line is good, and the second carries it out.
void RegisterSceneCommand(ScenarioDriver& driver) {
    driver.Commands().Add(
        "scene",
        [](const ScriptLine& l) {
            if (l.args.size() != 2 || l.args[0] != "load")
                return std::string("'scene' takes load and an index");
            try {
                std::size_t used = 0;
                (void)std::stoi(l.args[1], &used);
                // stoi stops at the first character that is not a digit, so "3x" parses as 3 with
                // used = 1 against a size of 2 and is refused.
                if (used != l.args[1].size()) return std::string("'scene load' takes a whole number");
            } catch (...) {
                return std::string("'scene load' takes a whole number");
            }
            return std::string();
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            Engine::SceneManager* scenes = d.GetRuntime().Find<Engine::SceneManager>();
            // Parses without a try block, relying on the check above having accepted the same
            // text.
            if (!scenes || !scenes->LoadScene(std::stoi(l.args[1])))
                return CommandResult::Fail("no scene with build index " + l.args[1]);
            return CommandResult::Ok();
        });
}
}  // namespace App
