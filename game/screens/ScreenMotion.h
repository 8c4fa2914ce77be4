// The motions every screen of the loop shares: the elastic entrances and exits (one period for
// all, so the screens move as one game) and the update badge's pulse.
#pragma once
#include <functional>

#include "framework/Tweener.h"

namespace Files {
class CompnentNode;
}
namespace Files::Entities {
class Button;
}

namespace Files::App {
// Give a freshly built step its elastic curve and hand it back, for use inside a braced list.
TweenPtr ElasticOut(TweenPtr tween);
TweenPtr ElasticIn(TweenPtr tween);
// Waits `wait`, then sinks by (0, 100) while fading out.
void SinkOut(CompnentNode* node, double wait);
// A button leaving its screen: no longer touchable, its tweens stopped, then sunk out.
void LeaveDown(Entities::Button* button, double wait);
// A full-screen backdrop fading in from clear over 0.2 before `shown` runs; with no backdrop,
// `shown` runs at once.
void FadeInBackdrop(CompnentNode* backdrop, std::function<void()> shown);
// Three quick pulses in scale and colour, then a rest, forever.
void PulseBadge(CompnentNode* badge);
}  // namespace Files::App
