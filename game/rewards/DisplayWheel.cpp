// The disc's spin, its landing flash, its reset, and the sparkles over it.
#include "game/rewards/DisplayWheel.h"

#include <cmath>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/Math.h"
#include "framework/Pool.h"
#include "framework/audio/Sound.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/TweenSteps.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/PlayerSettings.h"
#include "game/progress/Curves.h"
#include "game/rewards/DisplayWheelElement.h"
#include "game/rewards/WheelParticle.h"
#include "game/world/ComponentElements.h"

namespace Files::App::Misc {
namespace {
using Engine::Ease;
// Spins the disc to a slice drawn beforehand and keeps sparkles appearing over it. OnAction runs
// two timelines side by side, the pointer's ticking and the disc's turn, each under this name on
// its own node so it can be found and stopped. On landing the winning element flashes, and then
// the caller's action receives its type and parameter; the disc goes back to angle 0 afterwards.
// The sparkles run apart from this, on a loop started in OnCreate that takes nodes from the
// controller's pool.
const std::string kAnimation = "animation";
}  // namespace

void DisplayWheel::OnCreate() {
    if (decoration1) {
        decoration1->StopTweens(false);
        Node_Rotation::SetRotation(decoration1, 0);
    }
    if (background) Node_Rotation::SetRotation(background, 0);
    for (Entries::DisplayWheelElement* element : elements)
        if (element) element->Create(true);
    // The loop sits on this node and asks for one sparkle a second.
    Sequence({Tweener_Delay::Delay(this, 1), Tweener_Misc::Finish(this, [this] { SpawnParticle(); }),
              Tweener_Misc::Loops(this)});
}

void DisplayWheel::OnDestroy() {
    // The sparkles belong to the controller's pool and not to the elements, so they are cleared
    // separately.
    if (controller && controller->elements && controller->elements->wheelParticle)
        controller->elements->wheelParticle->Clear();
    for (Entries::DisplayWheelElement* element : elements)
        if (element) element->Destroy(true);
}

void DisplayWheel::OnAction(Action action) {
    // The result is settled here, before anything moves; the turn below is computed to fit it.
    const std::int32_t i = Math::Random(0, Slices - 1);
    // Slices lie 45 degrees apart, so a stray of up to 10 degrees varies the stop yet stays short
    // of the halfway mark of 22.5.
    const double j = Math::Random(-10.0, 10.0);
    slice = i;

    if (CompnentNode* pointer = decoration1) {
        pointer->StopTween(kAnimation);
        pointer->Sequence(
            {Tweener_Misc::Finish(pointer, [this] { Files::Audio::Sound::Play(audioSources.tick); }),
             Tweener_Rotate::RotateBy(pointer, 0.05, -20), Tweener_Rotate::RotateBy(pointer, 0.05, 20),
             Tweener_Misc::Loops(pointer, 39, Engine::LoopType::Restart),
             Tweener_Misc::Name(pointer, kAnimation)});
        // Fast at first, slowing with the disc.
        tickSpeed = 2;
        // Eases the ticking speed from 2 down to 0.4 over the disc's 4 s. That averages about
        // 0.98, so the 39 rounds of 0.1 s, 3.9 s at normal speed, run out about when the disc
        // lands.
        TweenPtr slow = TweenSteps::Append(this, [this, pointer](Engine::TweenManager& tweens) {
            return tweens.To<float>([this] { return tickSpeed; },
                                    [this, pointer](float value) {
                                        tickSpeed = value;
                                        // Looked up by name on each update, so once the ticking is
                                        // gone there is simply nothing to slow.
                                        if (SequencePtr ticking = pointer->GetTween(kAnimation))
                                            ticking->SetTimeScale(value);
                                    },
                                    0.4f, 4.0f);
        });
        Sequence({Eased(slow, Ease::OutSine)});
    }

    if (CompnentNode* disc = background) {
        // With fewer elements than slices the draw may have no winner; the disc still turns and
        // the landing sound plays, but no action is called.
        Entries::DisplayWheelElement* winner =
            i < static_cast<std::int32_t>(elements.size()) ? elements[static_cast<std::size_t>(i)] : nullptr;
        // The action is moved into the lambda because it is needed seconds after this call has
        // returned.
        auto land = [this, winner, action = std::move(action)] {
            Files::Audio::Sound::Play(audioSources.complete);
            if (!winner) return;
            // Read at landing, so each of the three flashes returns to the colour the element
            // really had.
            const Engine::Color was = Node_Color::GetColor(winner);
            const Engine::Color lit = PlayerSettings::FlashColor(Engine::Color(1, 1, 1, 1), was);
            winner->Sequence({Tweener_Color::Color(winner, 0.1, lit), Tweener_Color::Color(winner, 0.1, was),
                              Tweener_Color::Color(winner, 0.1, lit), Tweener_Color::Color(winner, 0.1, was),
                              Tweener_Color::Color(winner, 0.1, lit), Tweener_Color::Color(winner, 0.1, was),
                              Tweener_Misc::Finish(winner, [winner, action] {
                                  if (action) action(winner->type, winner->parameter);
                              })});
        };
        // The turn is relative, so the next spin counts on starting from 0; from any other angle,
        // -45 per slice would stop at the wrong one.
        auto reset = [this, disc] {
            Node_Rotation::SetRotation(disc, 0);
            for (Entries::DisplayWheelElement* element : elements)
                if (element) element->UpdateStates();
        };
        disc->StopTween(kAnimation);
        // Ten full turns plus the slice's angle: slice 3 with a stray of 4 gives -135 - 3600 + 4 =
        // -3731 degrees. The flash takes 0.6 s, so the action is called before the reset, which
        // comes 1 s after landing.
        disc->Sequence({Eased(Tweener_Rotate::RotateBy(disc, 4, -45.0 * i - 3600.0 + j), Ease::OutSine),
                        Tweener_Misc::Finish(disc, land), Tweener_Delay::Delay(disc, 1),
                        Tweener_Misc::Finish(disc, reset), Tweener_Misc::Name(disc, kAnimation)});
    }
    Files::Audio::Sound::Play(audioSources.action);
}

void DisplayWheel::SpawnParticle() {
    Pool* pool = controller && controller->elements ? controller->elements->wheelParticle : nullptr;
    CompnentNode* node = pool ? pool->Create() : nullptr;
    if (!node) return;
    Node_Misc::SetParent(node, this, false);
    // A pooled node may still carry tweens from earlier use, which would fight the values set
    // below.
    node->StopTweens(false);
    if (auto* sparkle = dynamic_cast<Entries::WheelParticle*>(node); sparkle && !sparkle->sprites.empty()) {
        const auto pick = Math::Random(0, static_cast<std::int32_t>(sparkle->sprites.size()) - 1);
        Node_Misc::SetSprite(node, sparkle->sprites[static_cast<std::size_t>(pick)]);
    }
    Node_Color::SetFade(node, 1);
    Node_Scale::SetScale(node, 0);
    const double a = Math::Random(0.0, 360.0);  // taken as radians, as the disc's own draw does
    // Drawing the distance directly crowds the sparkles towards the middle: distances up to 200
    // are half the range but cover a quarter of the area.
    const double d = Math::Random(0.0, 400.0);
    Node_Position::SetPosition(node, std::cos(a) * d, std::sin(a) * d);
    Node_Rotation::SetRotation(node, Math::Random(0.0, 360.0));
    // Incremental rounds add up, 100, 200, 300 degrees, so the turn runs on without snapping back.
    TweenPtr turn = Tweener_Rotate::RotateBy(node, Math::Random(0.2, 0.3), 100);
    auto soft = [](TweenPtr tween) { return Eased(tween, Ease::InOutSine); };
    // The turn has no end of its own; the second sequence grows and shrinks the sparkle, and its
    // closing Destroy ends both.
    node->Spawn(
        {node->Sequence({turn, Tweener_Misc::Loops(node, -1, Engine::LoopType::Incremental)}),
         node->Sequence({soft(Tweener_Scale::Scale(node, Math::Random(0.1, 0.5), Math::Random(0.5, 1.5))),
                         Tweener_Delay::Delay(node, 0.1, 0.2),
                         soft(Tweener_Scale::Scale(node, Math::Random(0.1, 0.5), 0)),
                         Tweener_Misc::Finish(node, [node] { node->Destroy(true); })})});
}
}  // namespace Files::App::Misc
