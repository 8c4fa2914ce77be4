// Velocities, forces and simulation switches of a node's 3D body (rigidBody) and 2D body
// (rigidBody2d). Setters act on whichever bodies are present; getters prefer the 3D body.
#pragma once
#include "engine/core/Types.h"
#include "engine/physics/RigidBody2D.h"

namespace Files {
class CompnentNode;

class Node_Physics {
  public:
    Node_Physics() = delete;
    using BodyType = Engine::RigidBody2D::BodyType;

    // The 3D body's velocity, else the 2D body's as (x, y, 0), else zero.
    static Engine::Vec3 GetVelocity(CompnentNode* node);
    static float GetVelocityX(CompnentNode* node);
    static float GetVelocityY(CompnentNode* node);
    static float GetVelocityZ(CompnentNode* node);
    // On the 3D body, and (x, y) on the 2D body.
    static void SetVelocity(CompnentNode* node, const Engine::Vec3& velocity);
    static void SetVelocity(CompnentNode* node, double x, double y, double z);
    static void SetVelocity(CompnentNode* node, double x, double y);
    static void SetVelocityX(CompnentNode* node, double x);
    static void SetVelocityY(CompnentNode* node, double y);
    static void SetVelocityZ(CompnentNode* node, double z);

    // The 3D body's, else the 2D body's angular speed in all three components, else zero.
    static Engine::Vec3 GetAngularVelocity(CompnentNode* node);
    static float GetAngularVelocityX(CompnentNode* node);
    static float GetAngularVelocityY(CompnentNode* node);
    static float GetAngularVelocityZ(CompnentNode* node);
    // The vector forms act on the 3D body only; the single number on the 2D body only.
    static void SetAngularVelocity(CompnentNode* node, const Engine::Vec3& velocity);
    static void SetAngularVelocity(CompnentNode* node, double x, double y, double z);
    static void SetAngularVelocity(CompnentNode* node, double x, double y);
    static void SetAngularVelocity(CompnentNode* node, double velocity);
    static void SetAngularVelocityX(CompnentNode* node, double x);
    static void SetAngularVelocityY(CompnentNode* node, double y);
    static void SetAngularVelocityZ(CompnentNode* node, double z);

    static void SetForce(CompnentNode* node, double x, double y, double z);
    static void SetExplosionForce(CompnentNode* node, const Engine::Vec3& position, double radius,
                                  double power);
    static void SetTorque(CompnentNode* node, double x, double y, double z);

    // The 2D body's type; Dynamic without a 2D body.
    static BodyType GetBodyType(CompnentNode* node);
    static void SetBodyType(CompnentNode* node, BodyType type);
    // Whether the 3D body uses gravity; false without one.
    static bool GetGravity(CompnentNode* node);
    static void SetGravity(CompnentNode* node, bool state);
    // The 2D body's gravity scale; 0 without one.
    static float GetGravityScale(CompnentNode* node);
    static void SetGravityScale(CompnentNode* node, double scale);

    // 3D body: not kinematic; else 2D body: simulated; else false.
    static bool GetSimulate(CompnentNode* node);
    // 3D body kinematic = !state, 2D body simulated = state, each when present.
    static void SetSimulate(CompnentNode* node, bool state);
    static void DisableSimulations(CompnentNode* node);
    static void EnableSimulations(CompnentNode* node);
    // Zero linear velocity on both bodies and zero angular velocity on the 3D body.
    static void ResetVelocity(CompnentNode* node);
};
}  // namespace Files
