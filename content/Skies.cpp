// Three gradient skies: the day the game is played in by default, a warm sunset and a night.
#include "content/Skies.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace Content::Skies {
namespace {
struct Sky {
    const char* name;
    Engine::Color horizon;  // also the run's sky colour when the mode starts
    Engine::Color top;
};
// The day's horizon is the camera's own colour, so the default look does not change.
constexpr Sky kSkies[] = {
    {"DAY", {0.52f, 0.70f, 0.90f, 1}, {0.18f, 0.38f, 0.85f, 1}},
    {"SUNSET", {0.98f, 0.58f, 0.38f, 1}, {0.36f, 0.18f, 0.48f, 1}},
    {"NIGHT", {0.14f, 0.18f, 0.36f, 1}, {0.02f, 0.02f, 0.08f, 1}},
};
}  // namespace

std::vector<Engine::Material*> All(Engine::Resources& resources) {
    std::vector<Engine::Material*> out;
    for (const Sky& sky : kSkies) {
        const std::string path = std::string("Skies/") + sky.name;
        if (!resources.Has<Engine::Material>(path)) {
            auto material = Engine::Material::Create(Engine::ShaderKind::Sky);
            material->name = sky.name;
            material->color = sky.horizon;
            material->SetColor("_TopColor", sky.top);
            material->SetFloat("_Exponent", 0.6f);
            resources.Add<Engine::Material>(path, material);
        }
        out.push_back(resources.Get<Engine::Material>(path));
    }
    return out;
}
}  // namespace Content::Skies
