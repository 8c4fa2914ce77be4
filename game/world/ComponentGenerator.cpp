// Running the track generators and dressing the building materials.
#include "game/world/ComponentGenerator.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "framework/Math.h"
#include "game/GameController.h"
#include "game/world/generators/Components.h"

namespace Files::App {
namespace {
using State = GameController::State;

void Dress(Engine::Material* material, const std::vector<Engine::Texture*>& textures) {
    if (!material || textures.empty()) return;
    material->mainTexture = textures[Files::Math::Random(0, static_cast<std::int32_t>(textures.size()) - 1)];
}

// `scratch` is the caller's buffer, kept so that the walk done every frame allocates nothing.
template <typename Action>
void ForEachGenerator(Engine::GameObject* object, std::vector<Engine::GameObject*>& scratch, Action action) {
    if (!object) return;
    // Copied: a generator may lay pieces under the generator's own object. Taken out of the
    // buffer for the walk, so that a walk started from inside it gets a buffer of its own.
    std::vector<Engine::GameObject*> children = std::move(scratch);
    children.assign(object->Children().begin(), object->Children().end());
    for (Engine::GameObject* child : children)
        if (auto* generator = child->GetComponent<Generators::Components>()) action(*generator);
    scratch = std::move(children);
}
}  // namespace

void ComponentGenerator::Start() {
    Entity::Start();
    SetBuildings();
}

void ComponentGenerator::SetBuildings() {
    Dress(cylinderBuilding, cylinderTexture);
    Dress(polyGoneBuilding, polyGoneTexture);
    Dress(CubeBuilding, CubeTexture);
}

void ComponentGenerator::Reset() {
    ForEachGenerator(gameObject, walk, [](Generators::Components& generator) { generator.Reset(); });
    SetBuildings();
}

void ComponentGenerator::OnMenu() {
    if (!controller) return;
    if (controller->p == State::NONE || controller->p == State::GAME || controller->p == State::PROMOTION)
        Reset();
}

void ComponentGenerator::OnGame() {
    if (!controller) return;
    if (controller->p == State::FINISH || controller->p == State::REVIVE) Reset();
}

void ComponentGenerator::UpdateMenu() {
    UpdateComponents();
}
void ComponentGenerator::UpdatePrepare() {
    UpdateComponents();
}
void ComponentGenerator::UpdateGame() {
    UpdateComponents();
}

void ComponentGenerator::UpdateComponents() {
    bool again = true;
    while (again) {
        again = false;
        bool moved = false;
        ForEachGenerator(gameObject, walk, [&](Generators::Components& generator) {
            const Engine::Vec3 before = generator.GetPosition();
            generator.Create();
            if (generator.GetPosition() != before) moved = true;
            if (generator.State()) again = true;
        });
        // Settings that lay nothing never move a generator forward: stop rather than spin.
        if (!moved) break;
    }
}
}  // namespace Files::App
