// Figures of boxes and spheres, and their procedural clips.
#include "content/RunnerRig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/Follow.h"
#include "content/Library.h"
#include "content/Tuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Magnet.h"

namespace Content {
namespace {
using Engine::GameObject;
using Engine::Vec3;

constexpr float Pi = 3.14159265f;
constexpr int MagnetLayer = 8;

// Eases a 0..1 progress so that it starts and ends slowly: 0.25 gives 0.15625, 0.5 stays 0.5. The
// clamp comes first because the cubic would leave the 0..1 range for a time outside the clip.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Position and scale are local to `parent`, so a part moves rigidly with the joint it hangs on,
// and Drive has to turn only the joints.
GameObject* Part(Engine::Scene& scene, Library& lib, GameObject* parent, const char* name, const char* mesh,
                 const std::shared_ptr<Engine::Material>& material, Vec3 position, Vec3 scale) {
    GameObject* o = scene.CreateObject(name, parent);
    o->GetTransform()->SetLocalPosition(position);
    o->GetTransform()->SetLocalScale(scale);
    auto* r = o->AddComponent<Engine::MeshRenderer>(lib.Mesh(mesh), material);
    r->castShadows = false;
    return o;
}

// An empty object with no mesh and unit scale: scaling a joint instead of its parts would stretch
// everything below it.
GameObject* Joint(Engine::Scene& scene, GameObject* parent, const char* name, Vec3 position) {
    GameObject* o = scene.CreateObject(name, parent);
    o->GetTransform()->SetLocalPosition(position);
    return o;
}

// The colour is captured by value, so the maker lambda does not depend on the caller's reference.
// Showcase finds these materials again by the same name.
std::shared_ptr<Engine::Material> Flat(Library& lib, const std::string& name, const Engine::Color& c) {
    return lib.Material(name, [c] {
        auto m = Engine::Material::Create(Engine::ShaderKind::Lit);
        m->color = c;
        return m;
    });
}

// The driver's memory: which clip plays and for how long, and the joints it poses.
struct RigState {
    RunnerRig::Clip clip = RunnerRig::Clip::Run;
    float time = 0;
    // Place in the run cycle, 0..1. It is kept apart from `time`, which goes back to 0 with each
    // new clip.
    float phase = 0;
    Engine::Transform* pivot = nullptr;
    Engine::Transform* shoulderL = nullptr;
    Engine::Transform* shoulderR = nullptr;
    Engine::Transform* hipL = nullptr;
    Engine::Transform* hipR = nullptr;
    // Rest height of the pivot. The pose's lift is added to this and not to the current position,
    // so hops cannot pile up.
    float pivotHeight = 0;
};

// One step of the figure: triggers pick the clip, the clock advances, a finished clip hands over,
// and PoseFor's angles are written to the joints. Rolls ignore a change of "air" until they end,
// since only Run and Air switch on it.
void Drive(RigState& s, Engine::Animator& animator, float dt) {
    using Clip = RunnerRig::Clip;
    const bool air = animator.GetBool("air");
    auto start = [&](Clip c) {
        s.clip = c;
        s.time = 0;
    };
    // Read before the rolls and on every call, so a victory cuts into a roll and a second one
    // restarts the clip. While it plays the roll triggers are not consumed here.
    if (animator.ConsumeTrigger("victory")) start(Clip::Victory);
    if (s.clip != Clip::Victory) {
        // At most one roll trigger is consumed per call, in this order. A new one during a roll
        // restarts the clip from time 0.
        if (animator.ConsumeTrigger("roll"))
            start(Clip::Roll);
        else if (animator.ConsumeTrigger("roll1"))
            start(Clip::RollSide);
        else if (animator.ConsumeTrigger("roll2"))
            start(Clip::RollSpin);
    }
    s.time += dt;
    const float length = RunnerRig::ClipLength(s.clip);
    // The length test keeps the loops, whose length is 0, from restarting on every call. A
    // finished clip goes straight to the loop that fits "air", so neither of the next two lines
    // fires after it.
    if (length > 0 && s.time >= length) start(air ? Clip::Air : Clip::Run);
    if (s.clip == Clip::Run && air) start(Clip::Air);
    if (s.clip == Clip::Air && !air) start(Clip::Run);
    // 2.2 cycles a second, wrapped below 1: from 0.9 a step of 0.1 s gives 1.12, kept as 0.12. It
    // advances during rolls too.
    s.phase = std::fmod(s.phase + dt * 2.2f, 1.0f);

    const RunnerRig::Pose p = RunnerRig::PoseFor(s.clip, s.time, s.phase);
    s.pivot->SetLocalPosition(Vec3(0, s.pivotHeight + p.lift, 0));
    s.pivot->SetLocalEulerAngles(p.pivot + Vec3(p.lean, 0, 0));
    // Arms hang down from their joints, so moving both outward takes opposite signs about z, while
    // the swing is mirrored about x.
    s.shoulderL->SetLocalEulerAngles(Vec3(p.shoulderSwing, 0, -p.shoulderSpread));
    s.shoulderR->SetLocalEulerAngles(Vec3(-p.shoulderSwing, 0, p.shoulderSpread));
    // A negative turn about x brings a leg forward, so the tuck is subtracted on both sides while
    // the swing is mirrored. In the air with a swing of 8 and a tuck of 35, the left hip gets -27
    // and the right -43.
    s.hipL->SetLocalEulerAngles(Vec3(p.hipSwing - p.tuck, 0, 0));
    s.hipR->SetLocalEulerAngles(Vec3(-p.hipSwing - p.tuck, 0, 0));
}
}  // namespace

// Drive uses this to end a clip and PoseFor divides by it for the rolls, so a roll's length must
// stay above 0.
float RunnerRig::ClipLength(Clip clip) {
    switch (clip) {
        case Clip::Roll:
        case Clip::RollSide:
        case Clip::RollSpin:
            return 0.6f;
        case Clip::Victory:
            return 3.0f;
        default:
            return 0;
    }
}

// Depends on its arguments alone: Run and Air read `phase`, the rolls and Victory read `time`.
// Fields a clip does not set keep their 0 from Pose, which is what puts the pivot back upright
// after a flip.
RunnerRig::Pose RunnerRig::PoseFor(Clip clip, float time, float phase) {
    Pose p;
    const float s = std::sin(phase * 2 * Pi);
    switch (clip) {
        case Clip::Run:
            // Running on the ball: a quick stride, arms against the legs, a small bob.
            p.lean = 14;
            p.hipSwing = 38 * s;
            p.shoulderSwing = -45 * s;
            p.shoulderSpread = 12;
            // The absolute value gives two bobs per cycle, one for each stride.
            p.lift = 0.05f * std::fabs(s);
            break;
        case Clip::Air:
            // Flying: arms out for balance, knees up.
            p.lean = 6;
            p.shoulderSpread = 95 + 10 * s;
            p.tuck = 35;
            p.hipSwing = 8 * s;
            p.lift = 0.12f;
            break;
        case Clip::Roll:
        case Clip::RollSide:
        case Clip::RollSpin: {
            // Halfway, at 0.3 s of 0.6, t is 0.5: the turn is 180 degrees, `tight` is 1, the tuck
            // 70 and the lift 0.5. At the end the turn is 360 and `tight` is back near 0, so the
            // figure is upright again when the loop takes over.
            const float t = Smooth(time / ClipLength(clip));
            const float turn = 360 * t;
            if (clip == Clip::Roll)
                p.pivot = Vec3(turn, 0, 0);
            else if (clip == Clip::RollSide)
                p.pivot = Vec3(0, 0, turn);
            else
                p.pivot = Vec3(0, turn, 0);
            // Tucked tight in the middle of the flip.
            const float tight = std::sin(Pi * t);
            p.tuck = 70 * tight;
            p.shoulderSwing = -60 * tight;
            p.shoulderSpread = 20;
            p.lift = 0.5f * tight;
            break;
        }
        case Clip::Victory:
            // Arms up and little hops.
            p.shoulderSpread = 160 + 12 * std::sin(time * 14);
            // A hop lasts pi/7, about 0.45 s. The hip swing uses the same sine with its sign, so
            // the legs change sides from one hop to the next.
            p.lift = 0.3f * std::fabs(std::sin(time * 7));
            p.hipSwing = 10 * std::sin(time * 7);
            break;
    }
    return p;
}

// Nests model, upright, rider, pivot and then the limb joints, and returns the model root. The
// caller places and shows that root, while Drive moves only the pivot and what hangs on it.
GameObject* RunnerRig::Build(Engine::Scene& scene, Library& lib, GameObject* parent, GameObject* ball,
                             const Look& look, int index) {
    const std::string id = std::to_string(index);
    GameObject* model = scene.CreateObject("Runner" + id, parent);
    model->layer = MagnetLayer;
    auto* zone = model->AddComponent<Engine::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 6.0f;
    // The zone starts disabled, and nothing in Build switches it on.
    zone->SetEnabled(false);
    // The gems are still zones on the plates; a zone meets another only when one of them moves
    // as a body, so the magnet's rides on a kinematic one that follows the model.
    auto* carrier = model->AddComponent<Engine::RigidBody>();
    carrier->settings.isKinematic = true;
    carrier->settings.useGravity = false;
    model->AddComponent<Files::App::Entries::Magnet>();

    // The ball turns the model to 60 degrees of pitch each run; the rider undoes it to stand.
    GameObject* upright = Joint(scene, model, "Upright", Vec3(0));
    upright->GetTransform()->SetLocalEulerAngles(Vec3(-60, 0, 0));
    GameObject* rider = Joint(scene, upright, "Rider", Vec3(0, Tuning::BallRadius - 0.05f, 0));
    auto* follow = rider->AddComponent<Follow>();
    // May be null: Showcase builds its copies without a ball.
    follow->target = ball;
    follow->baseScale = 1.0f;

    // The index in the name keeps each figure's colours apart. Showcase reads the same three
    // names, so a change here must be made there too.
    const auto suit = Flat(lib, "Runner.suit." + id, look.suit);
    const auto trim = Flat(lib, "Runner.trim." + id, look.trim);
    const auto skin = Flat(lib, "Runner.skin." + id, look.skin);
    // Flips turn about this height, not about the feet. It is also stored as the pivot's rest
    // height below, because Drive rewrites the pivot's position.
    const float hip = 0.62f;
    GameObject* pivot = Joint(scene, rider, "Pivot", Vec3(0, hip, 0));
    Part(scene, lib, pivot, "Torso", "Cube", suit, Vec3(0, 0.2f, 0), Vec3(0.44f, 0.5f, 0.28f));
    Part(scene, lib, pivot, "Belt", "Cube", trim, Vec3(0, -0.03f, 0), Vec3(0.46f, 0.08f, 0.3f));
    Part(scene, lib, pivot, "Head", "Sphere", skin, Vec3(0, 0.68f, 0), Vec3(0.38f));
    Part(scene, lib, pivot, "Hair", "Sphere", trim, Vec3(0, 0.74f, -0.04f), Vec3(0.36f, 0.3f, 0.34f));
    // Any other value, such as 0 or 3, leaves the head without hat or ears.
    if (look.hat == 1)
        Part(scene, lib, pivot, "Hat", "Prism8", suit, Vec3(0, 0.92f, 0), Vec3(0.3f, 0.2f, 0.3f));
    if (look.hat == 2) {
        Part(scene, lib, pivot, "EarL", "Sphere", skin, Vec3(-0.16f, 0.92f, 0), Vec3(0.14f, 0.2f, 0.08f));
        Part(scene, lib, pivot, "EarR", "Sphere", skin, Vec3(0.16f, 0.92f, 0), Vec3(0.14f, 0.2f, 0.08f));
    }
    GameObject* shoulderL = Joint(scene, pivot, "ShoulderL", Vec3(-0.29f, 0.4f, 0));
    GameObject* shoulderR = Joint(scene, pivot, "ShoulderR", Vec3(0.29f, 0.4f, 0));
    for (GameObject* s : {shoulderL, shoulderR}) {
        // Centred below the joint, so that turning the joint swings the arm from the shoulder; the
        // legs are hung on the hips in the same way.
        Part(scene, lib, s, "Arm", "Cube", suit, Vec3(0, -0.18f, 0), Vec3(0.13f, 0.38f, 0.13f));
        Part(scene, lib, s, "Hand", "Sphere", skin, Vec3(0, -0.4f, 0), Vec3(0.14f));
    }
    GameObject* hipL = Joint(scene, pivot, "HipL", Vec3(-0.12f, -0.06f, 0));
    GameObject* hipR = Joint(scene, pivot, "HipR", Vec3(0.12f, -0.06f, 0));
    for (GameObject* h : {hipL, hipR}) {
        Part(scene, lib, h, "Leg", "Cube", trim, Vec3(0, -0.24f, 0), Vec3(0.16f, 0.44f, 0.16f));
        Part(scene, lib, h, "Shoe", "Cube", suit, Vec3(0, -0.5f, 0.05f), Vec3(0.18f, 0.1f, 0.26f));
    }

    auto* animator = rider->AddComponent<Engine::Animator>();
    // Shared with the driver lambda, which keeps it alive after Build returns. The transforms in
    // it are plain pointers to joints below the rider that carries the animator.
    auto state = std::make_shared<RigState>();
    state->pivot = pivot->GetTransform();
    state->shoulderL = shoulderL->GetTransform();
    state->shoulderR = shoulderR->GetTransform();
    state->hipL = hipL->GetTransform();
    state->hipR = hipR->GetTransform();
    state->pivotHeight = hip;
    // Puts neighbouring figures out of step: index 1 starts at 0.17, index 2 at 0.34. A start
    // above 1, as for index 6, is wrapped by the first Drive.
    state->phase = 0.17f * static_cast<float>(index);
    animator->driver = [state](Engine::Animator& a, float dt) { Drive(*state, a, dt); };
    return model;
}
}  // namespace Content
