// A runtime with the subsystems the framework reaches (tweens, preferences) and a frame loop,
// plus a probe node that records its hooks.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/FrameLoop.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "framework/CompnentNode.h"

namespace FrameworkTest {
struct ProbeNode : Files::CompnentNode {
    int starts = 0, creates = 0, destroys = 0;
    int* destroyCounter = nullptr;  // outlives the node, for disposal
    void OnStart() override { ++starts; }
    void OnCreate() override { ++creates; }
    void OnDestroy() override {
        ++destroys;
        if (destroyCounter) ++*destroyCounter;
    }
};

class Fixture : public ::testing::Test {
  protected:
    Engine::Runtime runtime;
    Engine::TweenManager* tweens = runtime.Provide(std::make_unique<Engine::TweenManager>());
    Engine::Prefs* prefs = runtime.Provide(std::make_unique<Engine::Prefs>(":memory:"));
    Engine::Scene& scene = runtime.GetScene();
    Engine::FrameLoop loop;

    // Disposes of the scene while the derived fixture's members are still alive: OnDestroy
    // hooks that record into them run here, not after they are gone.
    void TearDown() override {
        const std::vector<Engine::GameObject*> roots = scene.Roots();
        for (Engine::GameObject* root : roots) scene.Destroy(root);
        scene.FlushDisposal();
    }

    void Frame(float seconds = 1.0f / 60.0f) { loop.Step(runtime, seconds); }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // A node on a fresh object of the scene (a layout box for UI elements), awoken at once.
    template <typename Node = ProbeNode, typename TransformType = Engine::Transform>
    Node* MakeNode(const std::string& name, bool autocreate = true) {
        Engine::GameObject* object = scene.CreateObject<TransformType>(name);
        Node* node = object->AddComponent<Node>();
        node->autocreate = autocreate;
        return node;
    }

    // Adds components first, then the node, so its cache sees them; awakes everything.
    template <typename Node = ProbeNode, typename TransformType = Engine::Transform, typename... Components>
    Node* MakeNodeWith(const std::string& name) {
        Engine::GameObject* object = scene.CreateObject<TransformType>(name);
        (object->AddComponent<Components>(), ...);
        Node* node = object->AddComponent<Node>();
        node->autocreate = true;
        scene.FlushAwake();
        return node;
    }
};
}  // namespace FrameworkTest
