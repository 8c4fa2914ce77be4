// Velocities, forces and simulation switches on a node's 3D and 2D bodies.
#include "framework/nodes/Node_Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"
#include "framework/CompnentNode.h"

namespace Files {
namespace {
// Passes velocity, force and simulation calls on to the 3D and 2D bodies held in node->components.
// Getters ask the 3D body first and fall back to the 2D one, while the linear velocity and
// simulation setters write to both. Angular velocity is split by overload: vectors go to the 3D
// body, a single number to the 2D body. Single-axis setters read the whole vector, replace one
// component and write it back. A call that finds no suitable body does nothing or returns a
// default.
float F(double v) {
    return static_cast<float>(v);
}
Engine::RigidBody* Body(CompnentNode* node) {
    return node->components.rigidBody;
}
Engine::RigidBody2D* Body2d(CompnentNode* node) {
    return node->components.rigidBody2d;
}
}  // namespace

Engine::Vec3 Node_Physics::GetVelocity(CompnentNode* node) {
    if (Engine::RigidBody* body = Body(node)) return body->Velocity();
    if (Engine::RigidBody2D* body = Body2d(node)) return {body->velocity.x, body->velocity.y, 0.0f};
    return Engine::Vec3(0.0f);
}

float Node_Physics::GetVelocityX(CompnentNode* node) {
    return GetVelocity(node).x;
}
float Node_Physics::GetVelocityY(CompnentNode* node) {
    return GetVelocity(node).y;
}
float Node_Physics::GetVelocityZ(CompnentNode* node) {
    return GetVelocity(node).z;
}

// The 2D body has no z, so (1, 2, 3) reaches it as (1, 2).
void Node_Physics::SetVelocity(CompnentNode* node, const Engine::Vec3& velocity) {
    if (Engine::RigidBody* body = Body(node)) body->SetVelocity(velocity);
    if (Engine::RigidBody2D* body = Body2d(node)) body->velocity = {velocity.x, velocity.y};
}

void Node_Physics::SetVelocity(CompnentNode* node, double x, double y, double z) {
    SetVelocity(node, Engine::Vec3(F(x), F(y), F(z)));
}

// z is set to 0, not kept: a 3D body moving at (1, 2, 3) given (4, 5) ends at (4, 5, 0). Use
// SetVelocityX and SetVelocityY to leave z alone.
void Node_Physics::SetVelocity(CompnentNode* node, double x, double y) {
    SetVelocity(node, x, y, 0.0);
}

// The other components come from GetVelocity, which prefers the 3D body. On a node with both
// bodies, the 2D body therefore also takes over the 3D body's y.
void Node_Physics::SetVelocityX(CompnentNode* node, double x) {
    Engine::Vec3 v = GetVelocity(node);
    v.x = F(x);
    SetVelocity(node, v);
}

void Node_Physics::SetVelocityY(CompnentNode* node, double y) {
    Engine::Vec3 v = GetVelocity(node);
    v.y = F(y);
    SetVelocity(node, v);
}

void Node_Physics::SetVelocityZ(CompnentNode* node, double z) {
    Engine::Vec3 v = GetVelocity(node);
    v.z = F(z);
    SetVelocity(node, v);
}

// The one-argument Vec3 repeats the 2D speed, so 90 reads as (90, 90, 90) and each axis getter
// returns it. Node_Pause::Resume relies on this when it takes z back as the 2D speed.
Engine::Vec3 Node_Physics::GetAngularVelocity(CompnentNode* node) {
    if (Engine::RigidBody* body = Body(node)) return body->AngularVelocity();
    if (Engine::RigidBody2D* body = Body2d(node)) return Engine::Vec3(body->angularVelocity);
    return Engine::Vec3(0.0f);
}

float Node_Physics::GetAngularVelocityX(CompnentNode* node) {
    return GetAngularVelocity(node).x;
}
float Node_Physics::GetAngularVelocityY(CompnentNode* node) {
    return GetAngularVelocity(node).y;
}
float Node_Physics::GetAngularVelocityZ(CompnentNode* node) {
    return GetAngularVelocity(node).z;
}

// Leaves a 2D body alone, so code that restores a saved vector must also call the single-number
// form, as Node_Pause::Resume does.
void Node_Physics::SetAngularVelocity(CompnentNode* node, const Engine::Vec3& velocity) {
    if (Engine::RigidBody* body = Body(node)) body->SetAngularVelocity(velocity);
}

void Node_Physics::SetAngularVelocity(CompnentNode* node, double x, double y, double z) {
    SetAngularVelocity(node, Engine::Vec3(F(x), F(y), F(z)));
}

void Node_Physics::SetAngularVelocity(CompnentNode* node, double x, double y) {
    SetAngularVelocity(node, x, y, 0.0);
}

// The number of arguments selects the body: one number lands here, two or three go to the 3D body.
void Node_Physics::SetAngularVelocity(CompnentNode* node, double velocity) {
    if (Engine::RigidBody2D* body = Body2d(node)) body->angularVelocity = F(velocity);
}

// Ends in the vector form, so only a 3D body is changed.
void Node_Physics::SetAngularVelocityX(CompnentNode* node, double x) {
    Engine::Vec3 v = GetAngularVelocity(node);
    v.x = F(x);
    SetAngularVelocity(node, v);
}

void Node_Physics::SetAngularVelocityY(CompnentNode* node, double y) {
    Engine::Vec3 v = GetAngularVelocity(node);
    v.y = F(y);
    SetAngularVelocity(node, v);
}

void Node_Physics::SetAngularVelocityZ(CompnentNode* node, double z) {
    Engine::Vec3 v = GetAngularVelocity(node);
    v.z = F(z);
    SetAngularVelocity(node, v);
}

void Node_Physics::SetForce(CompnentNode* node, double x, double y, double z) {
    if (Engine::RigidBody* body = Body(node)) body->AddForce(Engine::Vec3(F(x), F(y), F(z)));
}

// Radius comes before power here, but AddExplosionForce takes power first. Both are plain numbers,
// so the compiler would not notice a swap.
void Node_Physics::SetExplosionForce(CompnentNode* node, const Engine::Vec3& position, double radius,
                                     double power) {
    if (Engine::RigidBody* body = Body(node)) body->AddExplosionForce(F(power), position, F(radius));
}

void Node_Physics::SetTorque(CompnentNode* node, double x, double y, double z) {
    if (Engine::RigidBody* body = Body(node)) body->AddTorque(Engine::Vec3(F(x), F(y), F(z)));
}

// Dynamic is also the answer without a 2D body, so it does not prove that one exists.
Node_Physics::BodyType Node_Physics::GetBodyType(CompnentNode* node) {
    const Engine::RigidBody2D* body = Body2d(node);
    return body ? body->bodyType : BodyType::Dynamic;
}

void Node_Physics::SetBodyType(CompnentNode* node, BodyType type) {
    if (Engine::RigidBody2D* body = Body2d(node)) body->bodyType = type;
}

bool Node_Physics::GetGravity(CompnentNode* node) {
    const Engine::RigidBody* body = Body(node);
    return body && body->UseGravity();
}

void Node_Physics::SetGravity(CompnentNode* node, bool state) {
    if (Engine::RigidBody* body = Body(node)) body->SetUseGravity(state);
}

float Node_Physics::GetGravityScale(CompnentNode* node) {
    const Engine::RigidBody2D* body = Body2d(node);
    return body ? body->gravityScale : 0.0f;
}

void Node_Physics::SetGravityScale(CompnentNode* node, double scale) {
    if (Engine::RigidBody2D* body = Body2d(node)) body->gravityScale = F(scale);
}

// With both bodies present only the 3D one is asked, and the 2D body's simulated flag is not
// looked at.
bool Node_Physics::GetSimulate(CompnentNode* node) {
    if (const Engine::RigidBody* body = Body(node)) return !body->IsKinematic();
    if (const Engine::RigidBody2D* body = Body2d(node)) return body->simulated;
    return false;
}

// Kinematic is the opposite of simulated, hence the negation. The previous kinematic flag is not
// remembered: passing true clears it even on a body that was kinematic before a matching false.
void Node_Physics::SetSimulate(CompnentNode* node, bool state) {
    if (Engine::RigidBody* body = Body(node)) body->SetKinematic(!state);
    if (Engine::RigidBody2D* body = Body2d(node)) body->simulated = state;
}

void Node_Physics::DisableSimulations(CompnentNode* node) {
    SetSimulate(node, false);
}
void Node_Physics::EnableSimulations(CompnentNode* node) {
    SetSimulate(node, true);
}

// SetVelocity covers both bodies, but the spin is cleared on the 3D body alone; a 2D body with
// angular velocity 90 still has 90 afterwards.
void Node_Physics::ResetVelocity(CompnentNode* node) {
    SetVelocity(node, 0.0, 0.0, 0.0);
    if (Engine::RigidBody* body = Body(node)) body->SetAngularVelocity(Engine::Vec3(0.0f));
}
}  // namespace Files
