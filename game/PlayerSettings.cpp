// The stored comfort choices and the flash that honours them.
#include "game/PlayerSettings.h"

#include "engine/core/Types.h"
#include "framework/CompnentNode.h"
#include "framework/Storage.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Tweener_Color.h"

namespace Files::App {
namespace {
// How far towards the flash colour a reduced flash goes, and how long its two halves last.
constexpr float kReducedReach = 0.3f;
// The two halves of a reduced flash take 0.7 seconds together, whatever `time` the caller passes
// to Flash.
constexpr double kReducedIn = 0.25;
constexpr double kReducedOut = 0.45;

// Blends each channel in a straight line, alpha included: `t` of 0 gives `a`, 1 gives `b`.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

bool PlayerSettings::Vibration() {
    return Storage::GetIntIn(kVibration, 0, 1, 0) == 0;
}

void PlayerSettings::SetVibration(bool on) {
    Storage::SetInt(kVibration, on ? 0 : 1);
    Storage::Save();
}

bool PlayerSettings::ReduceFlashes() {
    return Storage::GetIntIn(kFlashes, 0, 1, 0) == 1;
}

void PlayerSettings::SetReduceFlashes(bool reduce) {
    Storage::SetInt(kFlashes, reduce ? 1 : 0);
    Storage::Save();
}

Engine::Color PlayerSettings::FlashColor(const Engine::Color& flash, const Engine::Color& rest) {
    // The blend starts from `rest`, so the order of arguments matters: a channel at 0.2 with a
    // flash of 1.0 becomes 0.44.
    return ReduceFlashes() ? Mix(rest, flash, kReducedReach) : flash;
}

void PlayerSettings::Flash(Files::CompnentNode* node, const Engine::Color& flash, const Engine::Color& rest,
                           double time) {
    if (!node) return;
    if (!ReduceFlashes()) {
        // The node takes the full flash colour before the tween is queued, so the fade back starts
        // from it.
        Node_Color::SetColor(node, flash);
        node->Sequence({Tweener_Color::Color(node, time, rest)});
        return;
    }
    // Starting at `rest` avoids a sudden jump; the colour then eases 0.3 of the way out and
    // returns.
    Node_Color::SetColor(node, rest);
    node->Sequence({Tweener_Color::Color(node, kReducedIn, Mix(rest, flash, kReducedReach)),
                    Tweener_Color::Color(node, kReducedOut, rest)});
}
}  // namespace Files::App
