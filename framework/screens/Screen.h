// A panel of the flow that is shown and hidden through one protocol, with optional custom
// animations and a one-shot completion action per direction. Asking for what already holds
// (showing a live screen, hiding a dormant one) runs the action at once, so callers can chain
// on a screen whatever its state.
#pragma once
#include <functional>

#include "framework/CompnentNode.h"

namespace Files::Screens {
class Screen : public Files::CompnentNode {
public:
    using Action = std::function<void()>;

    Action showAction;  // runs once the screen has been shown
    Action hideAction;  // runs once the screen has been hidden

    void Show(Action action = nullptr);
    void Hide(Action action = nullptr);
    // Hide when live, else Show.
    void Toogle(Action action = nullptr);

    // Return true to take over the animation; the override then makes the screen live itself
    // and calls OnShow when the stored action is due (and the same for hiding).
    virtual bool CustomShow() { return false; }
    virtual bool CustomHide() { return false; }
    // Run the stored action once and forget it. Overrides call these too.
    virtual void OnShow();
    virtual void OnHide();

    void Update() override;
};
}  // namespace Files::Screens
