// Contact dispatch by tag, the play colour, and the removal of pieces left behind the ball.
#include "game/world/Element.h"

#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/nodes/Node_Color.h"
#include "game/GameController.h"
#include "game/UIComponentControl.h"
#include "game/world/Boost.h"
#include "game/world/Character.h"
#include "game/world/Coin.h"
#include "game/world/Plate.h"
#include "game/world/Springboard.h"
#include "game/world/Trampoline.h"

namespace Files::App::Entries {
namespace {
// Gives null for a null object, so a handler below can be called with a null typed pointer and
// must check it before use.
template <typename T>
T* Typed(Engine::GameObject* object) {
    // Asked once per contact of whatever the ball met: a remembered lookup on each of those
    // objects would cost a heap block the first time each is met.
    return object ? object->GetComponentUnremembered<T>() : nullptr;
}

// Returns a reference, so the fallback for a null object is static: a local string would be gone
// by the time the caller compared it.
const std::string& TagOf(Engine::GameObject* object) {
    static const std::string none;
    return object ? object->tag : none;
}
}  // namespace

void Element::OnCreate() {
    Entity::OnCreate();
}

void Element::OnDestroy() {
    Entity::OnDestroy();
}

// The colour goes first because the removal may destroy this piece, and nothing here touches it
// afterwards. UpdateColor is virtual, so a Decoration takes its sky tint through this same call,
// while the removal rule is the same for each piece.
void Element::Update() {
    UpdateColor();
    UpdateRemoval();
}

// Needs a running game and a ball with an object; otherwise the piece stays where it is, however
// far behind.
void Element::UpdateRemoval() {
    if (!controller || controller->state != GameController::State::GAME) return;
    Character* ball = controller->character;
    if (!ball || !ball->gameObject) return;
    const float ballZ = ball->GetTransform()->Position().z;
    // The limit itself still counts as near: with the ball at z 250, a piece at 150 stays and one
    // at 149.9 goes.
    if (GetTransform()->Position().z >= ballZ - RemoveDistance) return;
    // Copied: taking a child down must not disturb the walk over the children. One pair of
    // lists serves every element (removal is never nested), so once the largest element has
    // gone down, a removal allocates nothing, however many clones the pools hold.
    static std::vector<Engine::GameObject*> removalChildren;
    // Being static, both lists are shared by all elements. A Destroy below that led into another
    // element's removal would refill them in the middle of these loops and break the iteration.
    static std::vector<Files::CompnentNode*> removalNodes;
    // Only direct children are listed; anything deeper is not visited by this walk.
    removalChildren.assign(gameObject->Children().begin(), gameObject->Children().end());
    for (Engine::GameObject* child : removalChildren) {
        // Emptied for each child, so nodes already destroyed with the previous child are not
        // destroyed again.
        removalNodes.clear();
        child->GetComponentsUnremembered<Files::CompnentNode>(removalNodes);
        // The child's nodes are all gathered before the first is destroyed, so the search never
        // runs over a child that is half taken down.
        for (Files::CompnentNode* node : removalNodes) node->Destroy(true);
    }
    // The piece itself goes last, after the nodes on its children.
    Destroy(true);
}

// Without a control the piece keeps the colour it had. Overrides may tint something else, as
// Decoration does with its inner element.
void Element::UpdateColor() {
    if (!controller || !controller->control) return;
    Node_Color::SetColor(this, Node_Color::GetColor(controller->control));
}

// The six engine hooks only forward, so a subclass can replace or extend one kind of dispatch by
// overriding its Handle method.
void Element::OnCollisionEnter(const Engine::Collision& collision) {
    HandleContactEnter(collision);
}
void Element::OnCollisionExit(const Engine::Collision& collision) {
    HandleContactExit(collision);
}
void Element::OnCollisionStay(const Engine::Collision& collision) {
    HandleContactStay(collision);
}
void Element::OnTriggerEnter(Engine::Collider& collider) {
    HandleZoneEnter(collider);
}
void Element::OnTriggerExit(Engine::Collider& collider) {
    HandleZoneExit(collider);
}
void Element::OnTriggerStay(Engine::Collider& collider) {
    HandleZoneStay(collider);
}

// At most one handler runs per contact, and an unlisted tag is ignored. The tag alone picks the
// handler; the component is looked up only after a match.
void Element::HandleContactEnter(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.gameObject;
    const std::string& tag = TagOf(other);
    if (tag == "CHARACTER")
        OnContactEnterWithCharacter(collision, Typed<Character>(other));
    else if (tag == "PLATE")
        OnContactEnterWithPlate(collision, Typed<Plate>(other));
    else if (tag == "SPRINGBOARD")
        OnContactEnterWithSpringboard(collision, Typed<Springboard>(other));
    else if (tag == "TRAMPOLINE")
        OnContactEnterWithTrampoline(collision, Typed<Trampoline>(other));
}

// Reads the tag afresh, so an object whose tag changed during the contact does not get the exit
// that pairs with its enter.
void Element::HandleContactExit(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.gameObject;
    const std::string& tag = TagOf(other);
    if (tag == "CHARACTER")
        OnContactExitWithCharacter(collision, Typed<Character>(other));
    else if (tag == "PLATE")
        OnContactExitWithPlate(collision, Typed<Plate>(other));
    else if (tag == "SPRINGBOARD")
        OnContactExitWithSpringboard(collision, Typed<Springboard>(other));
    else if (tag == "TRAMPOLINE")
        OnContactExitWithTrampoline(collision, Typed<Trampoline>(other));
}

void Element::HandleContactStay(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.gameObject;
    if (TagOf(other) == "PLATE") OnContactStayWithPlate(collision, Typed<Plate>(other));
}

// Tags match by exact case, so "slowmo" and "LastPlate" must be spelled just so on the objects.
// The last five carry no typed component, and their handlers get the collider alone. CHARACTER has
// no branch here, unlike in the contact dispatch.
void Element::HandleZoneEnter(Engine::Collider& collider) {
    Engine::GameObject* other = collider.gameObject;
    const std::string& tag = TagOf(other);
    if (tag == "PLATE")
        OnZoneEnterWithPlate(collider, Typed<Plate>(other));
    else if (tag == "SPRINGBOARD")
        OnZoneEnterWithSpringboard(collider, Typed<Springboard>(other));
    else if (tag == "TRAMPOLINE")
        OnZoneEnterWithTrampoline(collider, Typed<Trampoline>(other));
    else if (tag == "BOOST")
        OnZoneEnterWithBoost(collider, Typed<Boost>(other));
    else if (tag == "COIN")
        OnZoneEnterWithCoin(collider, Typed<Coin>(other));
    else if (tag == "MAGNET")
        OnZoneEnterWithMagnet(collider);
    else if (tag == "ENERGYDRINK")
        OnZoneEnterWithEnergyDrink(collider);
    else if (tag == "MULTIPLIER")
        OnZoneEnterWithMultiplier(collider);
    else if (tag == "slowmo")
        OnZoneEnterWithSlowMo(collider);
    else if (tag == "LastPlate")
        OnZoneEnterWithLastPlate(collider);
}

// Only the five typed tags report leaving. Magnet, energy drink, multiplier, slowmo and last plate
// have an enter handler but no exit, so their effects cannot be ended from here.
void Element::HandleZoneExit(Engine::Collider& collider) {
    Engine::GameObject* other = collider.gameObject;
    const std::string& tag = TagOf(other);
    if (tag == "PLATE")
        OnZoneExitWithPlate(collider, Typed<Plate>(other));
    else if (tag == "SPRINGBOARD")
        OnZoneExitWithSpringboard(collider, Typed<Springboard>(other));
    else if (tag == "TRAMPOLINE")
        OnZoneExitWithTrampoline(collider, Typed<Trampoline>(other));
    else if (tag == "BOOST")
        OnZoneExitWithBoost(collider, Typed<Boost>(other));
    else if (tag == "COIN")
        OnZoneExitWithCoin(collider, Typed<Coin>(other));
}

void Element::HandleZoneStay(Engine::Collider& collider) {
    Engine::GameObject* other = collider.gameObject;
    if (TagOf(other) == "BOOST") OnZoneStayWithBoost(collider, Typed<Boost>(other));
}
}  // namespace Files::App::Entries
