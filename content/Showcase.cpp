// The turning models of the character selection.
#include "content/Showcase.h"

#include <string>

#include "content/Library.h"
#include "content/RunnerRig.h"
#include "content/Spin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Content {
namespace {
// Far under the track and its fog, out of the game camera's reach.
constexpr Engine::Vec3 StagePosition{0, -2000, 0};
constexpr int PictureSize = 512;

// The fallback covers a name the library has no material for, so the ball's figures must be built
// first for the copies to get their colours.
Engine::Color MaterialColor(Library& lib, const std::string& name, Engine::Color fallback) {
    auto material = lib.Material(name);
    return material ? material->color : fallback;
}
}  // namespace

// Defined here, where RenderTexture is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Showcase::~Showcase() = default;

// `panel` is not set by Build. Until the caller sets it, the camera stays disabled as Build left
// it.
void Showcase::LateUpdate() {
    if (camera && panel) camera->SetEnabled(panel->ActiveInHierarchy());
}

// Appends to `out` without clearing it, so indices match the characters only if it comes in empty.
Showcase* Showcase::Build(Engine::Scene& scene, Library& lib, std::size_t models,
                          std::vector<Engine::GameObject*>& out) {
    Engine::GameObject* stage = scene.CreateObject("Showcase");
    stage->GetTransform()->SetLocalPosition(StagePosition);
    auto* show = stage->AddComponent<Showcase>();
    // Made before the camera, which keeps only a plain pointer to it; the Showcase owns the
    // picture.
    show->target = std::make_unique<Engine::RenderTexture>(PictureSize, PictureSize, 24);

    Engine::GameObject* eye = scene.CreateObject("Camera", stage);
    eye->GetTransform()->SetLocalPosition(Engine::Vec3(0, 1.6f, -4.2f));
    eye->GetTransform()->SetLocalEulerAngles(Engine::Vec3(6, 0, 0));
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 30;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Engine::Color(0.2f, 0.25f, 0.45f, 1);
    camera->targetTexture = show->target.get();
    camera->depth = -10;
    camera->SetEnabled(false);
    show->camera = camera;

    Engine::GameObject* table = scene.CreateObject("Turntable", stage);
    // A full turn takes 8 seconds. All models share this table, so switching between them keeps
    // the angle.
    table->AddComponent<Spin>()->degreesPerSecond = 45;
    for (std::size_t i = 0; i < models; ++i) {
        const std::string id = std::to_string(i);
        // The same look as the ball's model of that index, read from its shared materials.
        const RunnerRig::Look look{MaterialColor(lib, "Runner.suit." + id, Engine::Color::White()),
                                   MaterialColor(lib, "Runner.trim." + id, Engine::Color::Black()),
                                   MaterialColor(lib, "Runner.skin." + id, Engine::Color::White()),
                                   static_cast<int>(i)};
        // The index also served as the hat: model 1 has the cone, model 2 the ears, the others
        // neither.
        Engine::GameObject* model = RunnerRig::Build(scene, lib, table, nullptr, look, static_cast<int>(i));
        // The rig stands upright under the ball's 60-degree tilt; the stage gives it the same.
        model->GetTransform()->SetLocalEulerAngles(Engine::Vec3(60, 0, 0));
        // Only the first model starts visible; choosing another is left to whoever holds `out`.
        model->SetActive(i == 0);
        out.push_back(model);
    }
    return show;
}
}  // namespace Content
