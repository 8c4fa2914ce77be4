// The bot that plays Skyroll: it enters PREPARE from the menu the way the menu's play button
// will, touches the play area to start, steers for the centre line of the plate ahead through
// the same pointer input a player uses, and lets each run end by itself. It keeps a tally of
// the runs it played for the report at the end of a headless run.
#pragma once
#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "app/AutopilotStore.h"
#include "engine/core/Types.h"

namespace Engine {
class Platform;
class Runtime;
}  // namespace Engine
namespace Files {
class CompnentNode;
}
namespace Files::App::Entries {
class Plate;
}

namespace App {
class ScenarioDriver;

class Autopilot {
  public:
    struct Tally {
        int runs = 0;      // runs that reached LOSE or FINISH
        int finishes = 0;  // finish lines crossed (levels completed)
        std::int32_t bestScore = 0;
        std::int32_t highestLevel = 0;  // the largest "levelno" seen
        std::int64_t frames = 0;
        std::array<int, 13> entered{};          // entries into each game state, by its value
        std::vector<double> frameMilliseconds;  // wall time between frames, for the report
    };

    // The pilot of this runtime; made (off) on first use and kept across scene restarts.
    static Autopilot& Of(Engine::Runtime& runtime);

    bool IsOn() const { return on; }
    // Turning it on makes sure the scene has the pilot's object; off releases the pointer.
    void SetOn(Engine::Runtime& runtime, bool value);
    // Ask for the summary when the app quits (the --autopilot flag does).
    bool report = false;

    const Tally& GetTally() const { return tally; }
    float LastTarget() const { return lastTarget; }
    void WriteReport(std::ostream& out) const;

    // Called by the pilot's behaviour each frame.
    void Step(Engine::Runtime& runtime);

  private:
    bool on = false;
    Tally tally;
    int lastState = -1;
    std::int32_t lastLevel = -1;
    int holdFrames = 0;
    int reviveOffers = 0;   // every other offer is taken, so both answers get played
    int finishScreens = 0;  // every fourth finish goes home, so the menu loop gets played
    bool pointerHeld = false;
    bool tapPending = false;
    float lastTarget = 0;
    Engine::Vec2 tapAt{0};
    float pointerX = 0;
    float pressX = 0;  // where the next touch goes down; 0: the middle
    double lastFrameSeconds = -1;
    std::vector<Files::App::Entries::Plate*> scratchPlates;
    std::vector<Files::CompnentNode*> scratchTrampolines;
    StorePilot storePilot;
};

// For the Launcher's autopilot hook: switches the pilot on for the scene and the report.
bool StartAutopilot(Engine::Platform& platform);
// Makes sure a rebuilt scene (cold start) gets the pilot's object again when it is on.
void AttachAutopilot(Engine::Runtime& runtime);
// The `autopilot on|off` command.
void RegisterAutopilotCommand(ScenarioDriver& driver);
}  // namespace App
