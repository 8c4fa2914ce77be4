// A Runtime with the render subsystems provided, and helpers to put cameras and meshes in it.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
// Counts the visibility hooks its object receives.
struct VisibilityProbe : Behaviour {
    // Both counters only grow, so tests compare running totals, and a repeated hook shows up as an
    // extra count.
    int visible = 0;
    int invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

// The runtime must stay the first member, because the initialisers below call Provide on it. It
// takes ownership of both subsystems, so the raw pointers last only as long as it does.
struct RenderTestScene {
    Runtime runtime;
    RenderWorld* world = runtime.Provide(std::make_unique<RenderWorld>());
    RenderSettings* settings = runtime.Provide(std::make_unique<RenderSettings>());

    Scene& GetScene() { return runtime.GetScene(); }

    Camera* AddCamera(const Vec3& position, const Vec3& euler = Vec3(0),
                      const std::string& tag = "MainCamera") {
        GameObject* o = GetScene().CreateObject("Camera");
        o->tag = tag;
        o->GetTransform()->SetLocalPosition(position);
        o->GetTransform()->SetLocalEulerAngles(euler);
        auto* camera = o->AddComponent<Camera>();
        // The flush comes after the transform is set, so the component wakes at its final
        // position.
        GetScene().FlushAwake();
        return camera;
    }

    // The shape has to be a name Mesh::Builtin knows, as the result is passed on unchecked. Each
    // call makes its own material, so colouring one mesh does not affect another.
    MeshRenderer* AddMesh(const std::string& shape, const Vec3& position, const Color& color,
                          ShaderKind kind = ShaderKind::Lit, const Vec3& scale = Vec3(1)) {
        GameObject* o = GetScene().CreateObject(shape);
        o->GetTransform()->SetLocalPosition(position);
        o->GetTransform()->SetLocalScale(scale);
        auto material = Material::Create(kind);
        material->color = color;
        auto* r = o->AddComponent<MeshRenderer>(Mesh::Builtin(shape), material);
        GetScene().FlushAwake();
        return r;
    }
};
}  // namespace Engine
