// The motions the gem reward popups share: the white flash that darkens into the backdrop, the
// present and the gem badge popping in, the faint rays that keep turning, and their exits.
#pragma once

namespace Files {
class CompnentNode;
}

namespace Files::App::Popups::RewardMotion {
// Live at white, darkening to (0.12, 0.12, 0.12) after 0.05.
void Backdrop(CompnentNode* node);
// Live at fade 0 and scale 0, then scaled and faded to 1 over 0.6 after `wait`.
void PopIn(CompnentNode* node, double wait);
// Live at fade 0, scale 0 and rotation 0; fades to 0.4 and grows after 0.3, turning 10 degrees
// a second for ever.
void Rays(CompnentNode* node);
// Tweens stopped, then a fade to 0 over 0.2 after `wait`.
void FadeOut(CompnentNode* node, double wait);
// Tweens stopped, then fade and scale to 0 over 0.2 after `wait`.
void FadeAndShrink(CompnentNode* node, double wait);
// Tweens stopped, then down by 100 while fading out over 0.2 after `wait`.
void SinkOut(CompnentNode* node, double wait);
}  // namespace Files::App::Popups::RewardMotion
