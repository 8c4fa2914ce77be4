// A small world for physics tests: a runtime with a provided PhysicsWorld, object builders,
// and a recorder that writes every contact and trigger report it hears into a shared log.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTest {
using namespace Engine;

constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;

// Logs "<object>.<Kind><Phase>:<other object>", e.g. "ball.CollisionEnter:floor".
struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::vector<Collision>* collisions = nullptr;
    void Note(const char* what, const GameObject* other) {
        log->push_back(gameObject->name + "." + what + ":" + other->name);
    }
    void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o.gameObject); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o.gameObject); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o.gameObject); }
    void Keep(const char* what, const Collision& c) {
        Note(what, c.gameObject);
        if (collisions) collisions->push_back(c);
    }
};

class PhysicsFixture : public ::testing::Test {
  protected:
    std::vector<std::string> log;  // declared first: outlives the runtime, whose teardown still reports
    Runtime runtime;
    PhysicsWorld* world = runtime.Provide(std::make_unique<PhysicsWorld>());
    Scene& scene = runtime.GetScene();

    GameObject* Object(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->GetTransform()->SetLocalPosition(position);
        return o;
    }
    // A static slab whose top face is at y = top.
    GameObject* Floor(const std::string& name = "floor", float top = 0, float bounciness = 0) {
        GameObject* o = Object(name, {0, top - 0.5f, 0});
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {40, 1, 40};
        box->material.bounciness = bounciness;
        return o;
    }
    GameObject* Ball(const std::string& name, Vec3 position, float bounciness = 0, float radius = 0.5f) {
        GameObject* o = Object(name, position);
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = radius;
        s->material.bounciness = bounciness;
        o->AddComponent<RigidBody>();
        return o;
    }
    GameObject* TriggerBox(const std::string& name, Vec3 position, Vec3 size) {
        GameObject* o = Object(name, position);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return o;
    }
    Recorder* Record(GameObject* o, std::vector<Collision>* collisions = nullptr) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        r->collisions = collisions;
        return r;
    }
    static RigidBody* Body(GameObject* o) { return o->GetComponent<RigidBody>(); }
    static float Y(GameObject* o) { return o->GetTransform()->Position().y; }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            scene.FlushAwake();
            scene.RunStarts();
            world->Step(kDt);
        }
    }
    // Entries of the log that begin with `prefix`.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    // The log with runs of identical entries folded into one: "A, B, B, B, C" -> "A, B, C".
    static std::vector<std::string> Fold(const std::vector<std::string>& in) {
        std::vector<std::string> out;
        for (const auto& l : in)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
};
}  // namespace PhysicsTest
