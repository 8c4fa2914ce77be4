// Follows the ball's flight on a parabola from its present motion and puts the shadow where
// the parabola first meets a solid piece of the track.
#include "content/LandingMarker.h"

#include <cmath>
#include <vector>

#include "content/Tuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "framework/Pool.h"
#include "game/GameController.h"
#include "game/world/Character.h"
#include "game/world/ComponentElements.h"

namespace Content {
namespace {
using Engine::Quat;
using Engine::Vec3;

// Turns the shadow (which faces up) to lie on a surface with this normal.
Quat OnSurface(Vec3 normal) {
    const Vec3 up(0, 1, 0);
    const float c = glm::dot(up, normal);
    const Vec3 axis = glm::cross(up, normal);
    const float length = glm::length(axis);
    if (c > 0.9999f || length < 1e-6f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(std::acos(glm::clamp(c, -1.0f, 1.0f)), axis / length);
}
}  // namespace

// A flight that misses every plate still shows where it comes down to the track: the shadow
// waits in the air beside the plate at the height of its surface, so a player sees how far to
// steer to bring it onto the plate (a shadow that is simply gone says only that it misses).
bool LandingMarker::BesideTrack(Engine::RaycastHit& at) const {
    Files::Pool* plates = controller && controller->elements ? controller->elements->plate : nullptr;
    if (!plates) return false;
    const auto& list = plates->GetElements();
    // A piece runs 12 of its depths along z and 10 of its heights down from where it is laid,
    // as the track's generator lays them.
    constexpr float length = 12.0f * Tuning::PlateSize.z, drop = 10.0f * Tuning::PlateSize.y;
    const Vec3 up = glm::normalize(Vec3(0, length, drop));
    for (const Vec3& p : path)
        for (std::int32_t i = 0; i <= plates->parameters.index && i < static_cast<std::int32_t>(list.size());
             ++i) {
            const Files::CompnentNode* piece = list[static_cast<std::size_t>(i)];
            if (!piece || !piece->gameObject->ActiveInHierarchy()) continue;
            const Vec3 q = piece->GetTransform()->Position();
            if (p.z < q.z || p.z > q.z + length) continue;
            const float surface = q.y - (p.z - q.z) * drop / length;
            if (p.y > surface) continue;
            at.point = Vec3(p.x, surface, p.z);
            at.normal = up;
            return true;
        }
    return false;
}

void LandingMarker::Hide() {
    if (blob && blob->ActiveSelf()) blob->SetActive(false);
}

void LandingMarker::LateUpdate() {
    using State = Files::App::GameController::State;
    Files::App::GameController* c = controller;
    Files::App::Entries::Character* ball = c ? c->character : nullptr;
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (!ball || !blob || !physics || !ball->states.create ||
        (c->state != State::GAME && c->state != State::PREPARE)) {
        Hide();
        return;
    }
    const float radius = Tuning::BallRadius * ball->GetTransform()->LossyScale().y;
    const Vec3 start = ball->GetTransform()->Position() - Vec3(0, radius * 0.9f, 0);
    const Engine::RigidBody* body = ball->components.rigidBody;
    Vec3 v = body ? body->Velocity() : Vec3(0);
    const Vec3 g = physics->Gravity();
    // The flight is followed frame by frame under the ball's own rule: a springboard's push
    // fades over a second and a half, so a straight parabola from the launch would put the
    // shadow far past the plate the ball reaches, or nowhere.
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    const float frame = runtime && runtime->time.deltaTime > 0 ? runtime->time.deltaTime : 1.0f / 60.0f;
    Files::App::Entries::Character::Flight flight = ball->CurrentFlight();
    flight.ground = false;

    const bool triggers = physics->QueriesHitTriggers();
    physics->SetQueriesHitTriggers(false);
    Engine::RaycastHit hit;
    bool found = false;
    Vec3 from = start, point = start;
    float since = 0;
    path.clear();
    for (float t = 0; t < lookAhead && !found; t += frame) {
        // A run in GAME sets the velocity each frame; the prepare screen's drop is gravity alone.
        if (c->state == State::GAME) v = ball->FlightFrame(flight, v);
        v += g * frame;
        point += v * frame;
        since += frame;
        if (since + 1e-5f < stepSeconds && t + frame < lookAhead) continue;
        since = 0;
        path.push_back(point);
        const Vec3 piece = point - from;
        const float length = glm::length(piece);
        if (length > 1e-5f)
            found = physics->Raycast(from, piece / length, length, &hit) && hit.collider &&
                    hit.collider->gameObject != ball->gameObject;
        from = point;
    }
    physics->SetQueriesHitTriggers(triggers);
    if (!found && BesideTrack(hit)) found = true;
    if (!found || hit.normal.y < 0.3f) {
        Hide();
        return;
    }
    if (!blob->ActiveSelf()) blob->SetActive(true);
    Engine::Transform* at = blob->GetTransform();
    at->SetPosition(hit.point + hit.normal * 0.06f);
    at->SetRotation(OnSurface(hit.normal));
}
}  // namespace Content
