// A touchable UI element: raises pointer events to the handlers the scene binds and answers
// each event with optional sound, sprite and scale feedback, in that order.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"
#include "framework/CompnentNode.h"

namespace Engine {
class AudioSource;
struct Sprite;
}  // namespace Engine

namespace Files::Entities {
class Button : public Files::CompnentNode,
               public Engine::IPointerEnterHandler,
               public Engine::IPointerExitHandler,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IPointerClickHandler,
               public Engine::ISelectHandler {
  public:
    // Each slot may be empty.
    struct ButtonSprites {
        Engine::Sprite* onPointerEnter = nullptr;
        Engine::Sprite* onPointerExit = nullptr;
        Engine::Sprite* onPointerDown = nullptr;
        Engine::Sprite* onPointerUp = nullptr;
        Engine::Sprite* onPointerClick = nullptr;
        Engine::Sprite* onSelect = nullptr;
        Engine::Sprite* onDisabled = nullptr;
        Engine::Sprite* onEnabled = nullptr;
    };
    // scale 0 means no scale feedback for that event.
    struct ButtonScaleParameter {
        double scale = 0;
        double time = 0;  // seconds
    };
    struct ButtonScale {
        ButtonScaleParameter onPointerEnter;
        ButtonScaleParameter onPointerExit;
        ButtonScaleParameter onPointerDown;
        ButtonScaleParameter onPointerUp;
        ButtonScaleParameter onPointerClick;
        ButtonScaleParameter onSelect;
    };
    struct ButtonAudio {
        Engine::AudioSource* onPointerEnter = nullptr;
        Engine::AudioSource* onPointerExit = nullptr;
        Engine::AudioSource* onPointerDown = nullptr;
        Engine::AudioSource* onPointerUp = nullptr;
        Engine::AudioSource* onPointerClick = nullptr;
        Engine::AudioSource* onSelect = nullptr;
    };

    bool interactable = true;  // the button reacts to the pointer
    bool active = false;       // the pointer is down on the button
    ButtonSprites buttonSprites;
    ButtonScale buttonScale;
    ButtonAudio buttonAudio;

    // The scene binds the game's handlers here.
    Engine::Event<> pointerClick;
    Engine::Event<> pointerUp;
    Engine::Event<> pointerDown;
    Engine::Event<> pointerMove;

    // Entries from the UI event system; the event's data is not used.
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;
    void OnSelect(const Engine::PointerEventData& data) override;

    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerClick();
    virtual void OnPointerMove();
    virtual void OnSelect();

    virtual void OnPointerEnterAudio();
    virtual void OnPointerExitAudio();
    virtual void OnPointerDownAudio();
    virtual void OnPointerUpAudio();
    virtual void OnPointerClickAudio();
    virtual void OnSelectAudio();

    virtual void OnPointerEnterSprites();
    virtual void OnPointerExitSprites();
    virtual void OnPointerDownSprites();
    virtual void OnPointerUpSprites();
    virtual void OnPointerClickSprites();
    virtual void OnSelectSprites();

    virtual void OnPointerEnterScale();
    virtual void OnPointerExitScale();
    virtual void OnPointerDownScale();
    virtual void OnPointerUpScale();
    virtual void OnPointerClickScale();
    virtual void OnSelectScale();

    virtual void OnInteractionsEnable();
    virtual void OnInteractionsDisable();
    virtual void EnableInteractions();
    virtual void DisableInteractions();
    virtual void SetInteractions(bool state);
    virtual bool IsInteractable();

    // Raises a move when the button is interactable.
    void OnMove();

    // Takes the object's current sprite as the unpressed look.
    void OnStart() override;
    void OnCreate() override;
    void OnDestroy() override {}
    // A button keeps the activity it has in the scene: no first-frame create/destroy rule.
    void Start() override {}
    // Drags are reported at every physics step while the button is held.
    void FixedUpdate() override;

  private:
    void PlayAudio(Engine::AudioSource* source);
    void ShowSprite(Engine::Sprite* sprite);
    void PlayScale(const ButtonScaleParameter& parameter);
};
}  // namespace Files::Entities
