// A rectangular clip: nothing under this element is drawn outside its rectangle, and nothing
// there catches the pointer either, so a tile scrolled out of view cannot be pressed. Clips
// nest (the rectangles intersect). Rotations of the clipping element are not followed: its
// rectangle's bounding box on the canvas is the clip.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class RectClip : public Behaviour {};
}  // namespace Engine
