// The ball's place in the picture: the main camera's projection, then the canvas scaler's fit.
#include "app/BallScreen.h"

#include <algorithm>
#include <cmath>

#include "app/Autopilot.h"
#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "content/Tuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/GameController.h"
#include "game/world/Character.h"

namespace App {
namespace {
// The ball's collider radius is its drawn size too.
float BallRadius(const Files::App::Entries::Character& ball) {
    const Engine::Vec3 scale = ball.GetTransform()->LossyScale();
    // The largest axis wins and signs are dropped, so a scale of (1, -2, 1) doubles the radius.
    return Content::Tuning::BallRadius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
}  // namespace

bool BallOnCanvas::Inside() const {
    // The centre is measured from the middle of the canvas, so half the design size is the limit
    // on each side: 540 across. A ball at x = 500 with radius 40 just touches the edge and still
    // counts as inside.
    const Engine::Vec2 half = Engine::Canvas::DesignResolution * 0.5f;
    return std::abs(centre.x) + radius <= half.x && std::abs(centre.y) + radius <= half.y;
}

std::optional<BallOnCanvas> FindBallOnCanvas(Engine::Runtime& runtime) {
    Files::App::GameController* gc = Content::FindController(runtime);
    if (!gc || !gc->character || !gc->character->gameObject) return std::nullopt;
    const Engine::Camera* camera = gc->GetCamera();
    if (!camera) return std::nullopt;
    const Engine::Vec3 world = gc->character->GetTransform()->Position();
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    // A point at or behind the camera has no usable place in the picture, so it must be dropped
    // before its x and y are read.
    if (screen.z <= 0) return std::nullopt;
    const float w = static_cast<float>(camera->PixelWidth());
    const float h = static_cast<float>(camera->PixelHeight());
    const Engine::Vec2 design = Engine::Canvas::DesignResolution;
    // The canvas fits the tighter axis and is centred, as the scaler lays it out.
    const float fit = std::min(w / design.x, h / design.y);
    // A picture with no width or height would make the divisions below meaningless.
    if (fit <= 0) return std::nullopt;
    // Stepping along the camera's own right axis keeps the depth the same, so the sideways pixel
    // distance between the two points is the radius as drawn at the ball's distance.
    const Engine::Vec3 rim =
        camera->WorldToScreenPoint(world + camera->GetTransform()->Right() * BallRadius(*gc->character));
    BallOnCanvas out;
    // Pixels from the picture's middle become canvas units. In a 540 x 1200 picture the fit is
    // min(0.5, 0.625) = 0.5, so a ball at pixel x = 405 lies at (405 - 270) / 0.5 = 270.
    out.centre = {(screen.x - w * 0.5f) / fit, (screen.y - h * 0.5f) / fit};
    out.radius = std::abs(rim.x - screen.x) / fit;
    return out;
}

void WatchBall(Engine::Runtime& runtime, Files::App::GameController& gc, Autopilot::Tally& tally) {
    if (gc.state != Files::App::GameController::State::GAME || !gc.character || !gc.character->states.create)
        return;
    // A lost ball sinks out of the picture on purpose; only a ball in play must stay in view.
    const auto ball = FindBallOnCanvas(runtime);
    // In play, a ball that cannot be placed counts as off screen, but it leaves the widest reach
    // alone as there is no position to measure.
    if (!ball) {
        ++tally.offScreenFrames;
        return;
    }
    // The reach includes the radius, so it passes 540 as soon as the rim crosses a side edge.
    tally.widestScreenX = std::max(tally.widestScreenX, std::abs(ball->centre.x) + ball->radius);
    if (!ball->Inside()) ++tally.offScreenFrames;
}

void RegisterBallScreenQueries(QueryRegistry& r) {
    r.Add("ball.screen.x", [](Engine::Runtime& rt, std::string_view) {
        const auto ball = FindBallOnCanvas(rt);
        // A word rather than 0, because 0 is a real answer: the ball in the middle.
        return ball ? QueryValue::Number(ball->centre.x) : QueryValue::Word("missing");
    });
    r.Add("ball.screen.y", [](Engine::Runtime& rt, std::string_view) {
        const auto ball = FindBallOnCanvas(rt);
        return ball ? QueryValue::Number(ball->centre.y) : QueryValue::Word("missing");
    });
    r.Add("ball.screen.out", [](Engine::Runtime& rt, std::string_view) {
        return QueryValue::Number(static_cast<double>(Autopilot::Of(rt).GetTally().offScreenFrames));
    });
    r.Add("ball.screen.edge", [](Engine::Runtime& rt, std::string_view) {
        return QueryValue::Number(Autopilot::Of(rt).GetTally().widestScreenX);
    });
}
}  // namespace App
