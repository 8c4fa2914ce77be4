// Cost of one physics step in a scene shaped like a run: 60 swinging kinematic plates, 100
// pickup triggers and the ball, against an empty world; also counts heap allocations per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/MallocCounter.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {
using namespace Engine;

// The runtime member must stay declared before world, whose initialiser calls it. With populated
// false, plates stays empty and ball null, so Step does little more than step the world, which
// gives the baseline.
struct RunScene {
    Runtime runtime;
    PhysicsWorld* world = runtime.Provide(std::make_unique<PhysicsWorld>());
    std::vector<Transform*> plates;
    GameObject* ball = nullptr;
    int frame = 0;

    explicit RunScene(bool populated) {
        Scene& scene = runtime.GetScene();
        if (!populated) return;
        for (int i = 0; i < 60; ++i) {
            GameObject* plate = scene.CreateObject("plate" + std::to_string(i));
            // Plates sit 6 units apart in z, so the last, plate 59, is centred at 354, beyond the
            // 340 at which Step sends the ball back.
            plate->GetTransform()->SetPosition({0, -0.25f, i * 6.0f});
            plate->AddComponent<BoxCollider>()->size = {6, 0.5f, 5};
            plate->AddComponent<RigidBody>()->SetKinematic(true);
            plates.push_back(plate->GetTransform());
        }
        for (int i = 0; i < 100; ++i) {
            GameObject* gem = scene.CreateObject("gem" + std::to_string(i));
            // Gems cycle through three columns at x -1.5, 0 and 1.5: gem 4 has 4 % 3 - 1 = 0, so
            // it sits at x 0, z 14.4.
            gem->GetTransform()->SetPosition({(i % 3 - 1) * 1.5f, 1, i * 3.6f});
            auto* box = gem->AddComponent<BoxCollider>();
            box->size = Vec3(0.8f);
            box->isTrigger = true;
        }
        ball = scene.CreateObject("ball");
        ball->GetTransform()->SetPosition({0, 0.5f, 0});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<RigidBody>();
        scene.FlushAwake();
        for (int i = 0; i < 50; ++i) Step();  // settle and let every buffer grow
    }

    void Step() {
        ++frame;
        for (std::size_t i = 0; i < plates.size(); ++i) {
            Vec3 p = plates[i]->Position();
            // The position is computed afresh from the frame number, not added to, so the swing
            // cannot drift. Adding i to the phase sets neighbours out of step: at frame 10, plate
            // 0 is at 0.5 * sin(0.5), about 0.24.
            p.x = 0.5f * std::sin(frame * 0.05f + static_cast<float>(i));
            plates[i]->SetPosition(p);
        }
        if (ball) {
            // Keep the ball rolling forward over the plates, as the game does.
            RigidBody* body = ball->GetComponent<RigidBody>();
            Vec3 v = body->Velocity();
            // Only z is forced; x and y keep what the physics gave them, so falls and contacts
            // still count.
            body->SetVelocity({v.x, v.y, 10});
            if (ball->GetTransform()->Position().z > 340) ball->GetTransform()->SetPosition({0, 0.5f, 0});
        }
        world->Step(0.02f);
    }
};

void BM_StepRunScene(benchmark::State& state) {
    RunScene scene(true);
    // Read after the constructor, so building the scene and its 50 warm-up steps stay out of
    // allocs_per_step.
    long long before = MallocCounter::Count();
    for (auto _ : state) scene.Step();
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(MallocCounter::Count() - before) / static_cast<double>(state.iterations()));
    state.counters["bodies"] = static_cast<double>(scene.world->BodyCount());
}
BENCHMARK(BM_StepRunScene);

void BM_StepEmptyWorld(benchmark::State& state) {
    RunScene scene(false);
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_StepEmptyWorld);
}  // namespace

BENCHMARK_MAIN();
