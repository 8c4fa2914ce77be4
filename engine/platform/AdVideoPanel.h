// The window's stand-in for a rewarded video: a full-screen panel over everything (a title, the
// picture's frame with the seconds left, a progress bar, a skip button) that counts down in
// real seconds and reports Completed when it ends, or Skipped when its button is hit.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/services/Ads.h"

namespace Engine {
class Scene;
class Text;
class Selectable;
class UiImage;

class AdVideoPanel : public Behaviour {
  public:
    static constexpr float DefaultSeconds = 5.0f;
    // Drawn above every canvas the game makes.
    static constexpr int SortingOrder = 30000;

    // Builds the panel as a root object "AdVideo" of `scene`; `done` hears the end once.
    static AdVideoPanel* Show(Scene& scene, const std::string& placement, Ads::Callback done,
                              float seconds = DefaultSeconds);

    float Remaining() const { return remaining; }
    // What the skip button does; public so that tests need no pointer.
    void Skip() { Finish(AdResult::Skipped); }

    void Update() override;
    void OnDestroy() override;

  private:
    void Finish(AdResult result);
    void Refresh();

    Ads::Callback done;
    float remaining = DefaultSeconds;
    float length = DefaultSeconds;
    int shownSeconds = -1;
    Text* countdown = nullptr;
    UiImage* progress = nullptr;  // the share of the video already played
    Selectable* skipButton = nullptr;
    Event<>::Token skipToken = 0;
    bool finished = false;
};
}  // namespace Engine
