// Buttons of the kit's look on a button class of the caller's own (a present, a wheel offer, a
// calendar tile): the same shadow, face, icon and label as MakeButton, the same press feedback
// and click sound.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/entities/Button.h"

namespace Content::Ui {
template <class T>
T* MakeButtonOf(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                Engine::Vec2 position, Engine::Vec2 size, const ButtonLook& look,
                std::function<void()> click = nullptr) {
    Engine::GameObject* o = Box(scene, name, parent, position, size);
    o->AddComponent<Engine::CanvasGroup>();
    DressButton(scene, o, size, look);
    T* button = o->AddComponent<T>();
    ButtonFeedback(scene, button);
    if (click) button->pointerClick.Subscribe(std::move(click));
    return button;
}
}  // namespace Content::Ui
