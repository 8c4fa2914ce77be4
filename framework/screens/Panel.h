// The show/hide protocol that screens and popups share: optional custom animations and a
// one-shot completion action per direction. The two differ only in what a request that already
// holds does: a screen runs the action at once (callers can chain on it whatever its state), a
// popup ignores the request and drops the action.
#pragma once
#include <functional>

#include "framework/CompnentNode.h"

namespace Files {
class Panel : public CompnentNode {
  public:
    using Action = std::function<void()>;

    Action showAction;  // runs once the panel has been shown
    Action hideAction;  // runs once the panel has been hidden

    void Show(Action action = nullptr);
    void Hide(Action action = nullptr);
    // Hide when live, else Show.
    void Toogle(Action action = nullptr);

    // Return true to take over the animation; the override then makes the panel live itself
    // and calls OnShow when the stored action is due (and the same for hiding).
    virtual bool CustomShow() { return false; }
    virtual bool CustomHide() { return false; }
    // Run the stored action once and forget it. Overrides call these too.
    virtual void OnShow();
    virtual void OnHide();

    void Update() override;

  protected:
    explicit Panel(bool runsActionWhenAlreadyThere)
        : runsActionWhenAlreadyThere(runsActionWhenAlreadyThere) {}

  private:
    bool runsActionWhenAlreadyThere;
};
}  // namespace Files
