// The hub between the controller and the components of play: it fans the state hooks out in
// fixed orders and does the environment's own work: colour schemes, the run's ball and plate
// designs, camera placement, background fades, fog and speed streaks.
#pragma once
#include <cstdint>

#include "engine/core/Types.h"
#include "game/world/Entity.h"

namespace Engine {
class AudioSource;
}

namespace Files::App {
class CompnentEnvironment : public Files::App::Entries::Entity {
  public:
    struct Audio {
        Engine::AudioSource* menu = nullptr;
        Engine::AudioSource* game = nullptr;
    };
    // Hue, saturation and value in 0..1.
    struct Scheme {
        float hue = 0;
        float saturation = 0;
        float value = 0;
    };
    struct Index {
        std::int32_t selectBall = 0;   // the store's current ball
        std::int32_t selectPlate = 0;  // the store's current plate
        std::int32_t ball = 0;         // the ball design of this run
        std::int32_t plate = 0;        // the plate design of this run
    };

    Files::CompnentNode* background = nullptr;  // full-screen layer the screens fade
    Files::CompnentNode* foreground = nullptr;
    Files::CompnentNode* parent = nullptr;  // parent of plates and decorations
    Audio audio;
    Scheme schemeBackground;
    Scheme schemeElements;
    Index index;

    static Engine::Color HsvToRgb(float hue, float saturation, float value);
    // Every decoration asks for it every frame; it is worked out again only when the scheme changed.
    Engine::Color GetBackgroundColor() const;
    Engine::Color GetColor() const;
    // The elements' saturation and value with another hue.
    Engine::Color GetColor(float h) const;

    // Animated: a random scheme both carriers move to over 5 s. Not animated: the fixed
    // start-of-run scheme, the sky left as it is.
    virtual void UpdateColor(bool animation);
    // The designs of the run, the random choice (2001) replaced by an owned item.
    virtual void UpdateIndexes();
    // The world reset: every pooled piece down, the streak cleared, the start scheme.
    virtual void Reset();
    // Speed streaks around the camera, a frame's worth.
    virtual void UpdateParticles();
    virtual void OnBest();
    virtual void OnMissionComplete();

    virtual void OnLose();
    virtual void OnMenu();
    virtual void OnPrepare();
    virtual void OnGame();
    virtual void OnFinish();
    virtual void OnRevive();
    virtual void OnStore();
    virtual void OnRent();
    virtual void OnMore();
    virtual void OnWheel();
    virtual void OnCapture();
    // Nothing calls it; shows the promotion screen and then tells the components.
    virtual void OnPromotion();
    virtual void UpdateMenu();
    virtual void UpdatePrepare();
    virtual void UpdateGame();
    virtual void UpdateFinish();
    virtual void UpdateRevive();
    virtual void UpdateStore();
    virtual void UpdateRent();
    virtual void UpdateMore();
    virtual void UpdateWheel();
    virtual void UpdateCapture();
    virtual void UpdatePromotion();
    virtual void OnPause();
    virtual void OnResume();

    // After a loss, once the game screen has hidden: revive, promotion, mission reward or finish.
    virtual void LossDecision();

    // Every state: the fog takes the sky's colour.
    void Update() override;

  private:
    void BackgroundFade(float fade);
    void PlaceCamera();

    // The scheme the remembered background colour was made from.
    mutable bool madeAnyBackground = false;
    mutable Scheme madeBackground;
    mutable Engine::Color madeBackgroundColor;
};
}  // namespace Files::App
