// A screen of the flow: asking for what already holds (showing a live screen, hiding a dormant
// one) runs the action at once, so callers can chain on a screen whatever its state.
#pragma once
#include "framework/screens/Panel.h"

namespace Files::Screens {
class Screen : public Files::Panel {
  public:
    Screen() : Panel(true) {}
};
}  // namespace Files::Screens
