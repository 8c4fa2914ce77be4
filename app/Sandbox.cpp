// The sandbox scene: everything the engine can show, wired together with nothing but its
// public components, so a glance at one screenshot tells whether a subsystem broke.
#include "app/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace App {
namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;

// The sky, the fog and the camera's clear colour are one colour so far boxes melt into it.
constexpr Color Horizon{0.72f, 0.84f, 0.96f};
constexpr Color Zenith{0.22f, 0.44f, 0.82f};
constexpr Color Accent{1.0f, 0.56f, 0.18f};
constexpr Color PanelInk{0.06f, 0.09f, 0.20f, 0.80f};

constexpr int BallCount = 4;
constexpr float BallRadius = 0.4f;
constexpr Vec3 PaddleSize{2.4f, 0.35f, 2.4f};
// Upward speeds after a landing, sqrt(2 g h) for bounces 1.6 to 2.5 m high: high enough to
// read at the back of the row, low enough to stay in view, and different so the balls drift
// in and out of step instead of bouncing in unison.
constexpr float BounceSpeeds[] = {6.4f, 5.6f, 7.0f, 6.0f};
// Extra drop heights over the bounce, so the first landings are spread out too.
constexpr float DropHeights[] = {2.2f, 1.0f, 3.0f, 1.6f};
// A ball this far below its paddle has been knocked off it and starts over.
constexpr float LostDepth = 6.0f;

const Color BallColors[BallCount] = {
    {1.0f, 0.33f, 0.36f}, {1.0f, 0.80f, 0.22f}, {0.30f, 0.86f, 0.56f}, {0.62f, 0.45f, 1.0f}};
const Color PaddleColors[BallCount] = {
    {0.36f, 0.47f, 0.86f}, {0.93f, 0.45f, 0.62f}, {0.25f, 0.70f, 0.78f}, {0.98f, 0.66f, 0.30f}};

Engine::TweenManager* Tweens() {
    return Engine::TweenManager::Current();
}

Engine::RectTransform* Rect(GameObject* o) {
    return static_cast<Engine::RectTransform*>(o->GetTransform());
}

Color Scaled(const Color& c, float k, float alpha) {
    return {c.r * k, c.g * k, c.b * k, alpha};
}

// A kinematic box that tilts back and forth about its own depth axis, forever.
class Paddle : public Engine::Behaviour {
  public:
    float angle = 12;     // degrees either side of level
    float period = 1.6f;  // seconds for one sweep
    float top = 0;        // world y of the top face when level

    void Start() override {
        Engine::Transform* t = GetTransform();
        t->SetLocalEulerAngles({0, 0, -angle});
        if (Engine::TweenManager* tweens = Tweens())
            tweens
                ->To<Engine::Quat>([t] { return t->LocalRotation(); },
                                   [t](Engine::Quat q) { t->SetLocalRotation(q); },
                                   Engine::Transform::EulerToQuat({0, 0, angle}), period)
                ->SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetTarget(this);
    }
    // The tween holds the transform: it must not outlive the object.
    void OnDestroy() override {
        if (Engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(this);
    }
};

// A ball that keeps bouncing on its paddle: every landing tops its upward speed up to its
// own bounce, a soft spring keeps it over the paddle as the paddle tilts it aside, and each
// landing bursts particles, flashes and plays the boing.
class Bouncer : public Engine::Behaviour {
  public:
    Vec3 home{0};  // where it is dropped from
    float bounceSpeed = 6;
    float lostBelow = -10;
    Engine::RigidBody* body = nullptr;
    Engine::ParticleEmitter* burst = nullptr;
    Engine::AudioSource* sound = nullptr;
    Engine::TrailRenderer* trail = nullptr;
    Engine::MeshRenderer* look = nullptr;
    int bounces = 0;
    int respawns = 0;

    void Drop() {
        GetTransform()->SetPosition(home);
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        if (trail) trail->Clear();
    }

    void FixedUpdate() override {
        if (GetTransform()->Position().y < lostBelow) {
            ++respawns;
            Drop();
            return;
        }
        // Stiff enough to bring it back within a couple of bounces, damped so it does not orbit.
        const Vec3 p = GetTransform()->Position();
        const Vec3 v = body->Velocity();
        const Vec3 pull{(home.x - p.x) * 6.0f - v.x * 2.5f, 0, (home.z - p.z) * 6.0f - v.z * 2.5f};
        body->AddForce(pull, Engine::ForceMode::Acceleration);
    }

    void OnCollisionEnter(const Engine::Collision& hit) override {
        if (!hit.gameObject || !hit.gameObject->GetComponent<Paddle>()) return;
        ++bounces;
        Vec3 v = body->Velocity();
        if (hit.normal.y > 0.3f) v.y = std::max(v.y, bounceSpeed);
        body->SetVelocity(v);
        if (burst) {
            burst->GetTransform()->SetPosition(hit.point);
            burst->Emit(32);
        }
        if (sound) sound->Play();
        Flash();
    }

    void OnDestroy() override {
        if (Engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(this);
    }

  private:
    void Flash() {
        Engine::TweenManager* tweens = Tweens();
        if (!look || !tweens) return;
        Engine::Material* m = look->GetMaterial();
        tweens->KillByTarget(this);
        m->emission = Scaled(m->color, 0.6f, 1);
        tweens
            ->To<Color>([m] { return m->emission; }, [m](Color c) { m->emission = c; }, Color::Black(), 0.35f)
            ->SetTarget(this);
    }
};

// The sandbox's button: it grows under the pointer, sinks while pressed, and drops every ball
// again on a click. The scale is tweened on real time so it answers even in slow motion.
class DropButton : public Engine::Behaviour,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
  public:
    static constexpr float HoverScale = 1.08f;
    static constexpr float PressScale = 0.92f;

    std::vector<Bouncer*> balls;
    int clicks = 0;

    void OnPointerEnter(const Engine::PointerEventData&) override {
        hovered = true;
        Settle();
    }
    void OnPointerExit(const Engine::PointerEventData&) override {
        hovered = false;
        Settle();
    }
    void OnPointerDown(const Engine::PointerEventData&) override {
        pressed = true;
        Settle();
    }
    void OnPointerUp(const Engine::PointerEventData&) override {
        pressed = false;
        Settle();
    }
    void OnPointerClick(const Engine::PointerEventData&) override {
        ++clicks;
        for (Bouncer* b : balls) b->Drop();
    }
    void OnDisable() override {
        hovered = pressed = false;
        if (Engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(this);
        GetTransform()->SetLocalScale(Vec3(1));
    }
    void OnDestroy() override {
        if (Engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(this);
    }

  private:
    void Settle() {
        const float s = pressed ? PressScale : hovered ? HoverScale : 1.0f;
        Engine::Transform* t = GetTransform();
        Engine::TweenManager* tweens = Tweens();
        if (!tweens) {
            t->SetLocalScale(Vec3(s));
            return;
        }
        tweens->KillByTarget(this);
        tweens
            ->To<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, Vec3(s), 0.14f)
            ->SetEase(pressed ? Engine::Ease::OutQuad : Engine::Ease::OutBack)
            .SetUpdate(Engine::TimeKind::Real)
            .SetTarget(this);
    }
    bool hovered = false;
    bool pressed = false;
};

// The header panel: slides in from above the screen, then floats gently; its counter follows
// the bounces, rewritten only when the number changes.
class Header : public Engine::Behaviour {
  public:
    Engine::Text* counter = nullptr;
    std::vector<Bouncer*> balls;
    float restY = 700;

    void Start() override {
        Engine::RectTransform* r = Rect(gameObject);
        r->SetAnchoredPosition({0, restY + 600});
        Engine::TweenManager* tweens = Tweens();
        if (!tweens) {
            r->SetAnchoredPosition({0, restY});
            return;
        }
        auto get = [r] { return r->AnchoredPosition(); };
        auto set = [r](Vec2 p) { r->SetAnchoredPosition(p); };
        // The float starts once the slide has landed: an endless tween inside a sequence
        // would play a single loop.
        tweens->To<Vec2>(get, set, Vec2(0, restY), 0.9f)
            ->SetEase(Engine::Ease::OutBack)
            .SetTarget(this)
            .OnComplete([this, get, set] {
                if (Engine::TweenManager* t = Tweens())
                    t->To<Vec2>(get, set, Vec2(0, restY - 14), 1.4f)
                        ->SetEase(Engine::Ease::InOutSine)
                        .SetDelay(0.2f)
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetTarget(this);
            });
    }

    void Update() override {
        int total = 0;
        for (const Bouncer* b : balls) total += b->bounces;
        if (counter && total != shown) {
            shown = total;
            counter->SetText(std::to_string(total) + (total == 1 ? " bounce" : " bounces"));
        }
    }

    void OnDestroy() override {
        if (Engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(this);
    }

  private:
    int shown = -1;
};

// Assets outlive the scene in the resource registry: a restart rebuilds the scene on the same
// textures and clips, and the mixer never reads a clip that a disposed object took with it.
Engine::Resources& Assets(Engine::Runtime& runtime) {
    if (Engine::Resources* r = runtime.Find<Engine::Resources>()) return *r;
    return *runtime.Provide(std::make_unique<Engine::Resources>());
}

// White pixels covering a rounded square of `size` with corners of `radius`, anti-aliased by
// the distance of each pixel centre to the edge; a radius of half the size makes a disc.
std::shared_ptr<Engine::Texture> RoundedTexture(const std::string& name, int size, float radius) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    texture->image.Resize(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = std::abs(static_cast<float>(x) + 0.5f - half) - (half - radius);
            const float py = std::abs(static_cast<float>(y) + 0.5f - half) - (half - radius);
            const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) - radius;
            const float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            std::uint8_t* p = texture->image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    return texture;
}

// Nine-sliced so one small texture makes every panel and button.
Engine::Sprite* RoundedSprite(Engine::Resources& assets) {
    const std::string path = "Sandbox/Rounded";
    if (Engine::Sprite* s = assets.Get<Engine::Sprite>(path)) return s;
    constexpr int Size = 96;
    constexpr float Radius = 36;
    auto texture = RoundedTexture(path, Size, Radius);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = path;
    sprite->texture = texture.get();
    sprite->rect = {0, 0, Size, Size};
    sprite->border = {Radius + 4, Radius + 4, Radius + 4, Radius + 4};
    Engine::Sprite* raw = sprite.get();
    assets.Add<Engine::Texture>(path, std::move(texture));
    assets.Add<Engine::Sprite>(path, std::move(sprite));
    return raw;
}

// A crisp disc for the splash: the renderer's default soft dot fades into a pale sky.
Engine::Texture* SparkTexture(Engine::Resources& assets) {
    const std::string path = "Sandbox/Spark";
    if (Engine::Texture* t = assets.Get<Engine::Texture>(path)) return t;
    auto texture = RoundedTexture(path, 32, 15);
    Engine::Texture* raw = texture.get();
    assets.Add<Engine::Texture>(path, std::move(texture));
    return raw;
}

// A cartoon boing: a quick rise, then a wobbling fall.
Engine::AudioClip* BoingClip(Engine::Resources& assets) {
    const std::string path = "Sandbox/Boing";
    if (Engine::AudioClip* c = assets.Get<Engine::AudioClip>(path)) return c;
    namespace S = Engine::Synth;
    std::vector<S::Note> notes{S::Chirp(190, 520, 0.06f, S::Wave::Triangle, 0.55f),
                               S::Chirp(520, 230, 0.26f, S::Wave::Sine, 0.5f, 0.06f),
                               S::Thump(120, 0.1f, 0.35f)};
    auto clip = std::make_shared<Engine::AudioClip>(S::Render(notes, 0.36f, 44100, path));
    Engine::AudioClip* raw = clip.get();
    assets.Add<Engine::AudioClip>(path, std::move(clip));
    return raw;
}

Engine::Material* SkyMaterial(Engine::Resources& assets) {
    const std::string path = "Sandbox/Sky";
    if (Engine::Material* m = assets.Get<Engine::Material>(path)) return m;
    auto sky = Engine::Material::Create(Engine::ShaderKind::Sky);
    sky->name = path;
    sky->color = Horizon;
    sky->SetColor("_TopColor", Zenith);
    sky->SetFloat("_Exponent", 0.7f);
    Engine::Material* raw = sky.get();
    assets.Add<Engine::Material>(path, std::move(sky));
    return raw;
}

std::shared_ptr<Engine::Material> Lit(const Color& c) {
    auto m = Engine::Material::Create(Engine::ShaderKind::Lit);
    m->color = c;
    return m;
}

// The sky, the fog, the camera looking up the row and the sun.
void BuildView(Engine::Runtime& runtime, Engine::Resources& assets) {
    Engine::Scene& scene = runtime.GetScene();
    if (Engine::RenderSettings* look = runtime.Find<Engine::RenderSettings>()) {
        look->fog = true;
        look->fogColor = Horizon;
        look->fogStart = 9;
        look->fogEnd = 34;
        look->ambientLight = {0.46f, 0.50f, 0.60f};
        look->skybox = SkyMaterial(assets);
    }

    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->GetTransform()->SetLocalPosition({0, 6.2f, -8.5f});
    cameraObject->GetTransform()->SetLocalEulerAngles({22, 0, 0});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 60;
    camera->clearFlags = Engine::CameraClearFlags::Skybox;
    camera->backgroundColor = Horizon;
    camera->farClipPlane = 80;

    GameObject* sunObject = scene.CreateObject("Sun");
    sunObject->GetTransform()->SetLocalEulerAngles({52, -35, 0});
    auto* sun = sunObject->AddComponent<Engine::Light>();
    sun->color = {1.0f, 0.96f, 0.88f};
    sun->intensity = 1.0f;
    if (Engine::RenderSettings* look = runtime.Find<Engine::RenderSettings>()) look->sun = sun;
}

// A tilting paddle at `at`, kinematic so the balls bounce off it.
Paddle* BuildPaddle(Engine::Scene& scene, GameObject* world, int i, Vec3 at,
                    const std::shared_ptr<Engine::Mesh>& cube) {
    const std::string n = std::to_string(i);
    GameObject* paddleObject = scene.CreateObject("Paddle" + n, world);
    paddleObject->GetTransform()->SetLocalPosition(at);
    paddleObject->GetTransform()->SetLocalScale(PaddleSize);
    paddleObject->AddComponent<Engine::MeshRenderer>(cube, Lit(PaddleColors[i]));
    auto* paddleBody = paddleObject->AddComponent<Engine::RigidBody>();
    paddleBody->settings.isKinematic = true;
    paddleBody->settings.useGravity = false;
    auto* box = paddleObject->AddComponent<Engine::BoxCollider>();
    box->material = {0.4f, 0.8f};
    auto* paddle = paddleObject->AddComponent<Paddle>();
    paddle->angle = 10.0f + 2.0f * static_cast<float>(i);
    paddle->period = 1.5f + 0.35f * static_cast<float>(i);
    paddle->top = at.y + PaddleSize.y * 0.5f;
    return paddle;
}

Engine::ParticleEmitter* BuildBurst(Engine::Scene& scene, GameObject* world, int i, Engine::Texture* spark) {
    const std::string n = std::to_string(i);
    GameObject* burstObject = scene.CreateObject("Burst" + n, world);
    auto* burst = burstObject->AddComponent<Engine::ParticleEmitter>();
    burst->playOnAwake = false;
    burst->isLooping = false;
    burst->rate = 0;
    // A splash: a wide cone pointing up out of the landing point.
    burstObject->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    burst->shape = Engine::EmitterShape::Cone;
    burst->angle = 55;
    burst->radius = 0.3f;
    burst->startSpeed = {1.6f, 3.4f};
    burst->startLifetime = {0.5f, 0.9f};
    burst->startSize = {0.14f, 0.28f};
    burst->endSizeScale = 0.5f;
    burst->gravity = 0.45f;
    burst->startColor = Lerp(BallColors[i], Color::White(), 0.15f);
    burst->endColor = Scaled(BallColors[i], 1, 0);
    burst->maxParticles = 200;
    // Blended rather than added: added sparks wash out to white against a pale sky.
    burst->material = Engine::Material::Create(Engine::ShaderKind::Transparent);
    burst->material->mainTexture = spark;
    burst->SetSeed(1000u + static_cast<unsigned>(i));
    return burst;
}

// A ball dropped onto the paddle whose top is at `paddleTop`, with its trail and its voice.
Bouncer* BuildBall(Engine::Scene& scene, GameObject* world, int i, Vec3 at, float paddleTop,
                   Engine::ParticleEmitter* burst, const std::shared_ptr<Engine::Mesh>& sphere,
                   Engine::AudioClip* boing) {
    const std::string n = std::to_string(i);
    GameObject* ballObject = scene.CreateObject("Ball" + n, world);
    const float drop = paddleTop + BallRadius + DropHeights[i];
    const Vec3 home{at.x, drop, at.z};
    ballObject->GetTransform()->SetLocalPosition(home);
    ballObject->GetTransform()->SetLocalScale(Vec3(BallRadius * 2));
    auto* look = ballObject->AddComponent<Engine::MeshRenderer>(sphere, Lit(BallColors[i]));
    auto* body = ballObject->AddComponent<Engine::RigidBody>();
    body->settings.mass = 1;
    body->settings.angularDrag = 0.5f;
    auto* collider = ballObject->AddComponent<Engine::SphereCollider>();
    collider->radius = 0.5f;  // of the unit sphere mesh; the scale makes it BallRadius
    collider->material = {0.3f, 0.8f};
    auto* trail = ballObject->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.45f;
    trail->startWidth = BallRadius * 1.4f;
    trail->endWidth = 0;
    trail->startColor = Scaled(Lerp(BallColors[i], Color::White(), 0.3f), 1, 0.7f);
    trail->endColor = Scaled(BallColors[i], 1, 0);
    trail->minVertexDistance = 0.08f;
    auto* sound = ballObject->AddComponent<Engine::AudioSource>();
    sound->clip = boing;
    sound->volume = 0.6f;
    // Each ball has its own voice, higher towards the back as if it were smaller.
    sound->pitch = 0.85f + 0.15f * static_cast<float>(i);

    auto* bouncer = ballObject->AddComponent<Bouncer>();
    bouncer->home = home;
    bouncer->bounceSpeed = BounceSpeeds[i];
    bouncer->lostBelow = paddleTop - LostDepth;
    bouncer->body = body;
    bouncer->burst = burst;
    bouncer->sound = sound;
    bouncer->trail = trail;
    bouncer->look = look;
    return bouncer;
}

void BuildWorld(Engine::Runtime& runtime, Engine::Resources& assets, std::vector<Bouncer*>& balls) {
    Engine::Scene& scene = runtime.GetScene();
    BuildView(runtime, assets);

    Engine::AudioClip* boing = BoingClip(assets);
    Engine::Texture* spark = SparkTexture(assets);
    auto cube = Engine::Mesh::Builtin("Cube");
    auto sphere = Engine::Mesh::Builtin("Sphere");

    GameObject* world = scene.CreateObject("World");
    for (int i = 0; i < BallCount; ++i) {
        // A row that recedes and climbs into the fog, zig-zagging so every ball stays in view.
        const Vec3 at{i % 2 == 0 ? -1.0f : 1.0f, i * 0.7f, i * 4.2f};
        const Paddle* paddle = BuildPaddle(scene, world, i, at, cube);
        Engine::ParticleEmitter* burst = BuildBurst(scene, world, i, spark);
        balls.push_back(BuildBall(scene, world, i, at, paddle->top, burst, sphere, boing));
    }
}

GameObject* AddUi(Engine::Scene& scene, const std::string& name, GameObject* parent, Vec2 position,
                  Vec2 size) {
    GameObject* o = scene.CreateObject<Engine::RectTransform>(name, parent);
    Rect(o)->SetAnchoredPosition(position);
    Rect(o)->SetSizeDelta(size);
    return o;
}

Engine::Text* AddText(Engine::Scene& scene, const std::string& name, GameObject* parent, Vec2 position,
                      Vec2 size, const std::string& value, float fontSize, const Color& color) {
    auto* text = AddUi(scene, name, parent, position, size)->AddComponent<Engine::Text>();
    text->SetText(value);
    text->fontSize = fontSize;
    text->color = color;
    text->shadow = true;
    text->shadowColor = {0, 0, 0, 0.45f};
    text->shadowOffset = {3, -4};
    text->raycastTarget = false;
    return text;
}

Engine::UiImage* AddImage(GameObject* o, Engine::Sprite* sprite, const Color& color, bool raycast) {
    auto* image = o->AddComponent<Engine::UiImage>();
    image->sprite = sprite;
    image->type = Engine::UiImage::Type::Sliced;
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

void BuildUi(Engine::Runtime& runtime, Engine::Resources& assets, const std::vector<Bouncer*>& balls) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::Sprite* rounded = RoundedSprite(assets);

    GameObject* canvasObject = scene.CreateObject<Engine::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasScaler>()->referenceResolution =
        Engine::Canvas::DesignResolution;

    GameObject* headerObject = AddUi(scene, "Header", canvasObject, {0, 700}, {920, 290});
    auto* header = headerObject->AddComponent<Header>();
    header->balls = balls;
    AddImage(AddUi(scene, "Shadow", headerObject, {10, -14}, {920, 290}), rounded, {0, 0, 0, 0.28f}, false);
    GameObject* panel = AddUi(scene, "Panel", headerObject, {0, 0}, {920, 290});
    AddImage(panel, rounded, PanelInk, true);
    AddText(scene, "Title", panel, {0, 56}, {860, 100}, "Engine sandbox", 76, Color::White());
    header->counter =
        AddText(scene, "Counter", panel, {0, -56}, {860, 80}, "0 bounces", 52, {0.55f, 0.93f, 1.0f});

    // The shadow and the face are siblings under the button so the shadow draws first and
    // both scale together; a hit on the face reaches the button's handler up the hierarchy.
    GameObject* buttonObject = AddUi(scene, "Button", canvasObject, {0, -740}, {560, 160});
    AddImage(AddUi(scene, "Shadow", buttonObject, {6, -12}, {560, 160}), rounded, {0, 0, 0, 0.25f}, false);
    GameObject* face = AddUi(scene, "Face", buttonObject, {0, 0}, {560, 160});
    AddImage(face, rounded, Accent, true);
    AddText(scene, "Label", face, {0, 4}, {520, 120}, "Drop again", 60, Color::White());
    auto* button = buttonObject->AddComponent<DropButton>();
    button->balls = balls;
}

template <typename T>
void Collect(const Engine::Scene& scene, std::vector<T*>& out) {
    for (GameObject* root : scene.Roots()) root->GetComponentsInChildren<T>(out, true);
}
}  // namespace

void BuildSandbox(Engine::Runtime& runtime) {
    Engine::Resources& assets = Assets(runtime);
    std::vector<Bouncer*> balls;
    BuildWorld(runtime, assets, balls);
    BuildUi(runtime, assets, balls);
}

SandboxStats ReadSandboxStats(const Engine::Scene& scene) {
    SandboxStats stats;
    std::vector<Bouncer*> balls;
    Collect(scene, balls);
    std::vector<Paddle*> paddles;
    Collect(scene, paddles);
    std::vector<DropButton*> buttons;
    Collect(scene, buttons);
    stats.balls = static_cast<int>(balls.size());
    if (!balls.empty()) stats.fewestBounces = balls.front()->bounces;
    stats.lowestBall = balls.empty() ? 0.0f : balls.front()->GetTransform()->Position().y;
    for (const Bouncer* b : balls) {
        stats.bounces += b->bounces;
        stats.respawns += b->respawns;
        stats.fewestBounces = std::min(stats.fewestBounces, b->bounces);
        stats.lowestBall = std::min(stats.lowestBall, b->GetTransform()->Position().y);
    }
    if (!paddles.empty()) stats.floorTop = paddles.front()->top;
    for (const Paddle* p : paddles) stats.floorTop = std::min(stats.floorTop, p->top);
    for (const DropButton* b : buttons) stats.buttonClicks += b->clicks;
    return stats;
}
}  // namespace App
