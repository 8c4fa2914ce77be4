// The bot that plays Skyroll: it enters PREPARE from the menu the way the menu's play button
// will, touches the play area to start, steers for the centre line of the plate ahead through
// the same pointer input a player uses, and lets each run end by itself. It keeps a tally of
// the runs it played for the report at the end of a headless run.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <vector>

#include "app/AutopilotFrameCosts.h"
#include "app/AutopilotPowerups.h"
#include "app/AutopilotRewards.h"
#include "app/AutopilotStore.h"
#include "app/AutopilotVisits.h"
#include "engine/core/Types.h"

namespace Engine {
class GameObject;
class Platform;
class Runtime;
}  // namespace Engine
namespace Files {
class CompnentNode;
}
namespace Files::App {
class GameController;
}
namespace Files::App::Entries {
class Plate;
}
namespace Engine {
class Input;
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
        int forced = 0;                    // state changes the pilot made itself because no screen led on
        int pauses = 0;                    // pause popups answered
        int randomTaps = 0;                // taps on a random live button (restless mode)
        std::array<int, 13> entered{};     // entries into each game state, by its value
        AutopilotFrameCosts frameCosts;    // wall time between frames, for the report
        std::int64_t offScreenFrames = 0;  // frames of play with part of the ball off the canvas
        float widestScreenX = 0;           // the ball's farthest reach sideways, canvas units
        PowerupWatch powerups;             // pickups by kind
    };

    // The pilot of this runtime; made (off) on first use and kept across scene restarts.
    static Autopilot& Of(Engine::Runtime& runtime);

    bool IsOn() const { return on; }
    // Turning it on makes sure the scene has the pilot's object; off releases the pointer.
    void SetOn(Engine::Runtime& runtime, bool value);
    // Ask for the summary when the app quits (the --autopilot flag does).
    bool report = false;
    // Restless: besides playing, now and then tap a button picked at random among those live,
    // the way an impatient player would (the soak runs this way).
    void SetRestless(bool value, std::uint32_t seed);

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
    int stateFrames = 0;    // frames since the state last changed, whatever the pilot tapped
    int reviveOffers = 0;   // two offers in three are taken, so both answers get played
    int finishScreens = 0;  // every fourth finish goes home, so the menu loop gets played
    int runsStarted = 0;    // every third run is paused once, so the pause popup gets played
    bool pausedThisRun = false;
    bool restless = false;
    std::uint32_t restlessState = 1;
    void Force(Files::App::GameController& gc, int state);
    // The parts of a step, in the order they get to act.
    void Observe(Engine::Runtime& runtime, Files::App::GameController& gc);
    bool AnswerOverlay(Engine::Runtime& runtime, Files::App::GameController& gc, Engine::Input& input,
                       Engine::Vec2 drawable, float touchY);
    bool AnswerPilots(Engine::Runtime& runtime, Files::App::GameController& gc, Engine::Input& input,
                      Engine::Vec2 drawable, float touchY);
    void PlayState(Engine::Runtime& runtime, Files::App::GameController& gc, Engine::Input& input,
                   Engine::Vec2 drawable, float touchY);
    void SteerRun(Files::App::GameController& gc, Engine::Input& input, Engine::Vec2 drawable, float touchY,
                  TapButton tap);
    // The finger: held on the play area at `touchY`, lifted, or a tap on a named button.
    void Press(Engine::Input& input, float x, float touchY);
    void Release(Engine::Input& input, float touchY);
    void TapAt(Engine::Input& input, Engine::GameObject& button, Engine::Vec2 drawable);
    bool TapIn(Engine::Input& input, Engine::GameObject* root, std::initializer_list<const char*> names,
               Engine::Vec2 drawable);
    bool TapRandomButton(Engine::Runtime& runtime, Engine::Input& input, Engine::Vec2 drawable);
    int screenVisits = 0;  // some finishes open the capture or the settings screen
    AutopilotRewards rewards;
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
