// A popup: shown and hidden like a screen, except that a Show on a live popup or a Hide on a
// dormant one is ignored and its action dropped.
#pragma once
#include <functional>

#include "framework/CompnentNode.h"

namespace Files::Popups {
class Popup : public Files::CompnentNode {
public:
    using Action = std::function<void()>;

    Action showAction;  // runs once the popup has been shown
    Action hideAction;  // runs once the popup has been hidden

    void Show(Action action = nullptr);
    void Hide(Action action = nullptr);
    // Hide when live, else Show.
    void Toogle(Action action = nullptr);

    // Return true to take over the animation; the override then makes the popup live itself
    // and calls OnShow when the stored action is due (and the same for hiding).
    virtual bool CustomShow() { return false; }
    virtual bool CustomHide() { return false; }
    // Run the stored action once and forget it. Overrides call these too.
    virtual void OnShow();
    virtual void OnHide();

    void Update() override;
};
}  // namespace Files::Popups
