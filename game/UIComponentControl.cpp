// Touch steering: relative drags, equal-step glides and the camera rig that follows the ball.
#include "game/UIComponentControl.h"

#include "engine/core/Transform.h"
#include "framework/Math.h"
#include "framework/nodes/Node_Position.h"
#include "game/GameController.h"
#include "game/screens/ScreenPrepare.h"
#include "game/world/Character.h"

namespace Files::App {
namespace {
using State = GameController::State;

bool IsLive(const Entries::Character* ball) {
    return ball && ball->states.create;
}
}  // namespace

float UIComponentControl::PointerUnits() {
    if (keyHeld) return keyUnits;
    return (controller->GetMousePosition().x - controller->GetWidth() / 2.0f) / scale;
}

void UIComponentControl::OnPointerDown() {
    if (!controller) return;
    if (controller->state == State::PREPARE && controller->screens.prepare) {
        GameController* game = controller;
        controller->screens.prepare->Hide([game] { game->ChangeState(State::GAME, 0); });
    }
    // Both states pass, so the touch that dismisses the prepare screen also starts the drag,
    // whether or not Hide has run its callback by now.
    if (controller->state != State::PREPARE && controller->state != State::GAME) return;
    bind = true;
    const float ballX = controller->character ? controller->character->GetTransform()->Position().x : 0.0f;
    // Keeping the offset stops the ball from leaping to the finger. A ball at 1.5 touched at 2
    // stores -0.5, so dragging to 3 targets 2.5.
    position = ballX - PointerUnits();
}

void UIComponentControl::KeyDown() {
    keyHeld = true;
    keyUnits = 0;
    OnPointerDown();
}

void UIComponentControl::KeyMove(float units) {
    if (!keyHeld) return;
    keyUnits += units;
    OnPointerMove();
}

void UIComponentControl::KeyUp() {
    if (!keyHeld) return;
    keyHeld = false;
    OnPointerUp();
}

void UIComponentControl::OnPointerMove() {
    OnPointerUpdate();
}

void UIComponentControl::OnPointerUpdate() {
    if (!controller || controller->state != State::GAME || !bind) return;
    Entries::Character* ball = controller->character;
    // Past the finish line the ball runs out the level on its own.
    if (!IsLive(ball) || ball->onetime) return;
    state = true;
    const float target = position + PointerUnits();
    current = {target, 0.0f};
    const Engine::Vec3 world = ball->GetTransform()->Position();
    start = {world.x, world.y};
    // The sign is start minus target: from 1.5 to 2.5 it is -1, so direction is true, and a factor
    // of 10 gives a step of 0.1. Each pointer update replaces the glide under way, spreading the
    // new distance over the full factor again.
    destination = start.x - target;
    direction = destination < 0;
    step = Math::Abs(destination) / factor;
}

void UIComponentControl::OnPointerUp() {
    Reset();
}

void UIComponentControl::Reset() {
    bind = false;
    // A key's finger is lifted with the touch: it has to be pressed again, as a finger would.
    keyHeld = false;
    destination = 0;
    step = 0;
}

void UIComponentControl::OnMenu() {
    Reset();
}
void UIComponentControl::OnFinish() {
    Reset();
}
void UIComponentControl::OnLose() {
    Reset();
}

void UIComponentControl::UpdateGame() {
    if (!controller) return;
    Entries::Character* ball = controller->character;
    if (!IsLive(ball)) return;
    float x = ball->GetTransform()->Position().x;
    if (state) {
        // The step of the frame that ends the glide still moves the ball.
        if (direction) {
            destination += step;
            x += step;
            if (destination >= 0) state = false;
        } else {
            destination -= step;
            x -= step;
            if (destination <= 0) state = false;
        }
    }
    const Engine::Vec3 local = Node_Position::GetPosition(ball);
    Node_Position::SetPosition(ball, Math::Range(x, -elementPositionRange, elementPositionRange), local.y,
                               local.z);
    // The unclamped x feeds both clamps, so the rig keeps following a ball held at the edge.
    FollowBall(x);
}

void UIComponentControl::PlaceRig() {
    if (!controller) return;
    Entries::Character* ball = controller->character;
    if (!IsLive(ball)) return;
    FollowBall(ball->GetTransform()->Position().x);
}

void UIComponentControl::FollowBall(float x) {
    CompnentNode* rig = controller->cameras.parent;
    if (!rig) return;
    const float side =
        Math::Range(Math::Range(x, -cameraPositionRange, cameraPositionRange) * cameraPositionFactor,
                    -cameraPositionRange, cameraPositionRange);
    const Engine::Vec3 ballWorld = controller->character->GetTransform()->Position();
    Node_Position::SetPosition(rig, side, ballWorld.y, ballWorld.z);
}
}  // namespace Files::App
