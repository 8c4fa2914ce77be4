// Where the ball shows in the picture, in canvas units (the 1080 x 1920 design, origin at the
// centre, y up), for the scenario queries `ball.screen.x|y` and the pilot's off-screen count.
#pragma once
#include <optional>

#include "app/Autopilot.h"
#include "engine/core/Types.h"

namespace Engine {
class Runtime;
}
namespace Files::App {
class GameController;
}

namespace App {
class QueryRegistry;

struct BallOnCanvas {
    Engine::Vec2 centre{0};
    float radius = 0;  // the ball's drawn radius
    // Every part of the ball lies inside the canvas.
    bool Inside() const;
};

// Empty when there is no main camera, no ball or the ball is behind the camera.
std::optional<BallOnCanvas> FindBallOnCanvas(Engine::Runtime& runtime);

// The pilot's watch on every frame of play: counts the frames with part of the ball off the
// canvas and keeps the farthest sideways reach.
void WatchBall(Engine::Runtime& runtime, Files::App::GameController& gc, Autopilot::Tally& tally);

// ball.screen.x, ball.screen.y, and ball.screen.out (frames of play the pilot saw with part of
// the ball outside the canvas).
void RegisterBallScreenQueries(QueryRegistry& registry);
}  // namespace App
