// The splash scene: the logo pulsing over a gradient sky with a small skyline of varied
// buildings and coloured beacons, a tap cycling the sky, and the timed load of the game.
#include <memory>
#include <string>

#include "content/Art.h"
#include "content/Library.h"
#include "content/Scenes.h"
#include "content/Skies.h"
#include "content/Tuning.h"
#include "content/Wobble.h"
#include "content/ui/Widgets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/SplashScreen.h"
#include "game/world/RandomActive.h"
#include "game/world/RandomColor.h"
#include "game/world/Skybox_rotator.h"

namespace Content {
namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec3;

// The art the splash does not show (the store's pictures, the presents, the music) is made or
// read once the first frame is out, so that frame waits only for its own. The game scene's
// Register finds it done, or does it then when the splash was left before.
class LaterArt : public Engine::Behaviour {
  public:
    void Update() override {
        if (++frames < 2) return;
        if (auto* resources = Engine::Runtime::Current().Find<Engine::Resources>())
            Art::RegisterLater(*resources);
        SetEnabled(false);
    }

  private:
    int frames = 0;
};

std::shared_ptr<Engine::Material> Lit(Library& lib, const std::string& name, Color color) {
    return lib.Material(name, [color] {
        auto m = Engine::Material::Create(Engine::ShaderKind::Lit);
        m->color = color;
        return m;
    });
}

// Five spots along the horizon, each showing one of three building shapes with a beacon on
// top whose colour is drawn when it shows.
void Skyline(Engine::Scene& scene, Library& lib, Engine::Camera* camera) {
    GameObject* skyline = scene.CreateObject("Skyline");
    const char* meshes[3] = {"Meshes/BuildingCylinder", "Meshes/BuildingPrism", "Meshes/BuildingCube"};
    auto body = Lit(lib, "SplashBuilding", Color(0.42f, 0.5f, 0.75f));
    for (int spot = 0; spot < 5; ++spot) {
        GameObject* place = scene.CreateObject("Spot" + std::to_string(spot), skyline);
        const float x = -20.0f + 10.0f * static_cast<float>(spot);
        place->GetTransform()->SetLocalPosition(Vec3(x, -26.0f, 62.0f + 8.0f * static_cast<float>(spot % 2)));
        auto* variants = place->AddComponent<RandomActive>();
        for (int v = 0; v < 3; ++v) {
            GameObject* building = scene.CreateObject("Building" + std::to_string(v), place);
            const float height = 10.0f + 4.0f * static_cast<float>((spot + v) % 3);
            // The tower's mesh hangs below its top: lift it by its height so taller ones rise higher.
            building->GetTransform()->SetLocalPosition(Vec3(0, height, 0));
            building->GetTransform()->SetLocalScale(Vec3(5, height, 5));
            building->AddComponent<Engine::MeshRenderer>(lib.Mesh(meshes[v]), body);
            GameObject* beacon = scene.CreateObject("Beacon", building);
            beacon->GetTransform()->SetLocalPosition(Vec3(0, 0.9f / height, 0));
            beacon->GetTransform()->SetLocalScale(Vec3(0.3f, 0.3f / height * 5.0f, 0.3f));
            beacon->AddComponent<Engine::MeshRenderer>(lib.Mesh("Meshes/Ball"),
                                                       Lit(lib, "SplashBeacon", Color(0.2f, 0.2f, 0.2f)));
            auto* colour = beacon->AddComponent<RandomColor>();
            colour->Cam = camera;
            variants->Objects.push_back(building);
        }
    }
}
}  // namespace

void BuildSplash(Engine::Runtime& runtime) {
    Engine::Resources* resources = runtime.Find<Engine::Resources>();
    if (!resources) resources = runtime.Provide(std::make_unique<Engine::Resources>());
    Art::RegisterFirstScreen(*resources);
    // A library of the splash's own: the game's goes with the game scene, and with it the
    // controller that the pilot and the scripts look for.
    Library* lib = runtime.Provide(std::make_unique<Library>(*resources));
    Engine::Scene& scene = runtime.GetScene();
    Ui::EnsureKit();

    scene.CreateObject("LaterArt")->AddComponent<LaterArt>();
    GameObject* eye = scene.CreateObject("SplashCamera");
    eye->GetTransform()->SetLocalEulerAngles(Vec3(-12, 0, 0));
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 300;
    camera->clearFlags = Engine::CameraClearFlags::Skybox;
    camera->backgroundColor = Color(0.52f, 0.70f, 0.90f, 1);
    GameObject* sun = scene.CreateObject("Sun");
    sun->GetTransform()->SetLocalEulerAngles(Vec3(40, 150, 0));
    auto* light = sun->AddComponent<Engine::Light>();
    light->intensity = 0.8f;
    if (auto* settings = runtime.Find<Engine::RenderSettings>()) {
        settings->sun = light;
        settings->fog = false;
    }
    Skyline(scene, *lib, camera);

    GameObject* canvas = scene.CreateObject<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();
    GameObject* logo = Ui::Box(scene, "Logo", canvas, {0, 260}, {1000, 420});
    Ui::Picture(Ui::Box(scene, "Ball", logo, {0, 150}, {170, 170}), "UI/Circle", Art::Palette::Accent);
    Ui::Label(Ui::Box(scene, "Title", logo, {0, -20}, {1000, 230}), "SKYROLL", 200, Ui::White);
    Ui::Label(Ui::Box(scene, "Tagline", logo, {0, -150}, {900, 70}), "ROLL  .  LAND  .  STREAK", 46, Ui::Dim);
    auto* pulse = logo->AddComponent<Wobble>();
    pulse->pulse = 0.06f;
    pulse->frequency = 3.0f;

    auto* skies = scene.CreateObject("Skies")->AddComponent<Skybox_rotator>();
    skies->skyboxes = Skies::All(*resources);
    skies->skyboxNameText =
        Ui::Label(Ui::Box(scene, "SkyName", canvas, {0, -320}, {800, 60}), "", 34, Ui::Dim);

    auto* splash = scene.CreateObject("Splash")->AddComponent<SplashScreen>();
    splash->delay = Tuning::SplashSeconds;
    splash->nextScene = GameScene;
}
}  // namespace Content
