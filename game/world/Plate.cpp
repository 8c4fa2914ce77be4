// A plate piece: colliders, streak glow, hurdle and power-up choice, skin and finish marker.
#include "game/world/Plate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RendererComponent.h"
#include "framework/Math.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/ControllerStreak.h"
#include "game/screens/ScreenGame.h"
#include "game/world/Boost.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/Springboard.h"

namespace Files::App::Entries {
namespace {
// Gives a reusable track piece its look, its colliders and its reactions to the run. OnCreate
// picks the hurdle and power-up, hangs the piece under the environment and puts the optional parts
// away; the generator then sets the size, switches the colliders and wakes the parts it wants.
// Colliders and glow both take their extent from Length, so SetSize has to come before either is
// set up. While enabled, the piece listens to two static events, and every way out of that state
// passes through Unsubscribe.
void SetActive(Engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

void SetMaterial(Engine::GameObject* object, const std::shared_ptr<Engine::Material>& material) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<Engine::RendererComponent>())
        renderer->SetSharedMaterial(material);
}
}  // namespace

Plate::~Plate() {
    Unsubscribe();
}

float Plate::Length() const {
    return static_cast<float>(size) * PieceLength;
}

// ResetPlates hides every hurdle, so a reset that follows this method would also hide the one
// picked here. The random index is inclusive at both ends, hence the size minus one.
void Plate::OnCreate() {
    if (!hurdles.empty())
        SetActive(hurdles[Files::Math::Random(0, static_cast<std::int32_t>(hurdles.size()) - 1)], true);
    // At most one power-up is shown, and the draw is skipped altogether while the controller's
    // spawn flag is set. The bounds check covers a list shorter than the four possible results.
    if (controller && !controller->spawn) {
        const std::int32_t r = Files::Math::Random(0, 3);
        if (r < static_cast<std::int32_t>(PowerUps.size())) SetActive(PowerUps[r], true);
        controller->SpawnPowerup();
    }
    Element::OnCreate();
    // The glow, springboard and boost are put away here and come back through their own Create,
    // when a landing, the streak or the generator calls for them.
    if (decoration) decoration->Destroy(true);
    // The generator's positions are in this parent's frame, so the piece must hang there before it
    // is placed.
    if (controller && controller->environment && controller->environment->parent)
        Node_Misc::SetParent(this, controller->environment->parent, false);
    if (springboard) springboard->Destroy(true);
    if (boost) boost->Destroy(true);
    UpdateTexture();
}

void Plate::OnDestroy() {
    ResetPlates();
    Element::OnDestroy();
}

void Plate::OnEnable() {
    Element::OnEnable();
    if (!subscribed) {
        teleportToken = Screens::ScreenGame::OnClicked.Subscribe([this] { Teleport(); });
        finishToken = Character::OnFinishLanding.Subscribe([this] { FinishLevel(); });
        subscribed = true;
    }
    ResetPlates();
}

void Plate::OnDisable() {
    Unsubscribe();
    Element::OnDisable();
    ResetPlates();
    SetActive(Finished, false);
}

void Plate::Unsubscribe() {
    // The flag makes a second call harmless, which matters because a disabled plate comes through
    // here again from its destructor.
    if (!subscribed) return;
    Screens::ScreenGame::OnClicked.Unsubscribe(teleportToken);
    Character::OnFinishLanding.Unsubscribe(finishToken);
    subscribed = false;
}

// An imperfect landing ends the streak and shows nothing. A perfect one advances it, then flashes
// the glow at full strength while it widens, and destroys the glow once the fade ends.
void Plate::OnLand(bool perfect) {
    ControllerStreak* streak = controller ? controller->controllers.streak : nullptr;
    if (!perfect) {
        if (streak) streak->Reset();
        return;
    }
    if (streak) streak->UpdateIndex();
    if (!decoration) return;
    const float length = Length();
    Files::CompnentNode* glow = decoration;
    glow->Create(true);
    Node_Color::SetFade(glow, 1.0);
    Node_Scale::SetScale(glow, 1.0, length, 1.0);
    Node_Position::SetPosition(glow, 0, 0.01, length / 2);
    // Stop what is still running first: an older fade ends by destroying the glow and would cut
    // this flash short.
    glow->StopTweens(false);
    glow->Spawn({glow->Sequence({Tweener_Delay::Delay(glow, 0.04), Tweener_Color::Fade(glow, 0.1, 0),
                                 Tweener_Misc::Finish(glow, [glow] { glow->Destroy(true); })}),
                 glow->Sequence({Tweener_Scale::Scale(glow, 0.04, 6.0, length, 1.0)})});
}

// Stretches the first piece's boxes over the whole plate. With size 3 the length is 46.89, so a
// centre at 23.445 makes them run from the piece's origin to the far end. In local height the
// first box spans -1.8 to 0.2 and the second -1 to 1.
void Plate::EnableColliders() {
    const float length = Length();
    if (collider1) {
        collider1->SetEnabled(true);
        collider1->center = Engine::Vec3(0, -0.8f, length / 2);
        collider1->size = Engine::Vec3(6, 2, length);
    }
    if (collider2) {
        collider2->SetEnabled(true);
        collider2->center = Engine::Vec3(0, 0, length / 2);
        collider2->size = Engine::Vec3(6, 2, length);
    }
}

void Plate::DisableColliders() {
    if (collider1) collider1->SetEnabled(false);
    if (collider2) collider2->SetEnabled(false);
}

void Plate::SetSize(std::int32_t value) {
    size = value;
}
void Plate::SetIndex(std::int32_t value) {
    index = value;
}
std::int32_t Plate::GetSize() {
    return size;
}
std::int32_t Plate::GetIndex() {
    return index;
}

void Plate::UpdateDecoration() {
    // Only a plate's first piece carries live colliders, and only it shows the glow.
    if (!collider1 || !collider1->IsEnabled() || !decoration) return;
    if (!controller || !controller->controllers.streak) return;
    const std::int32_t i = controller->controllers.streak->GetIndex();
    Files::CompnentNode* glow = decoration;
    // Act only when the glow disagrees with the streak: a live glow fades out and is destroyed at
    // index 0 or below, a missing one is created clear and fades to half strength above 0.
    // Repeated calls in a settled state do nothing.
    if (i <= 0 && glow->states.create) {
        glow->StopTweens(false);
        glow->Sequence(
            {Tweener_Color::Fade(glow, 0.1, 0), Tweener_Misc::Finish(glow, [glow] { glow->Destroy(true); })});
    } else if (i > 0 && !glow->states.create) {
        const float length = Length();
        glow->Create(true);
        Node_Color::SetFade(glow, 0.0);
        Node_Scale::SetScale(glow, 1.0, length, 1.0);
        Node_Position::SetPosition(glow, 0, 0.01, length / 2);
        glow->Sequence({Tweener_Color::Fade(glow, 0.1, 0.5)});
    }
}

void Plate::UpdateTexture() {
    if (!controller || !controller->environment) return;
    Node_Misc::SetTexture(this, "Plates/" + std::to_string(controller->environment->index.plate));
}

void Plate::ResetPlates() {
    SetActive(Finished, false);
    SetActive(HurdleParent, true);
    for (Engine::GameObject* hurdle : hurdles) SetActive(hurdle, false);
}

void Plate::FinishLevel() {
    if (!Finished) return;
    SetMaterial(Finished, mats);
    // Only the first child takes the finish material along with the marker; other children keep
    // theirs.
    if (!Finished->Children().empty()) SetMaterial(Finished->Children().front(), mats);
}

void Plate::Teleport() {
    Engine::Log("teleporting");
    // This is the scene object Springboard, not the springboard element that the generator places;
    // the two members differ only in case.
    SetActive(Springboard, false);
}
}  // namespace Files::App::Entries
