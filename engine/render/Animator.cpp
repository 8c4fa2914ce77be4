// Animator parameters and the per-frame run of the procedural driver.
#include "engine/render/Animator.h"

#include "engine/core/Runtime.h"

namespace Engine {
// Keeps an animator's parameters in a flat list searched by name, and runs the driver once per
// Advance. Bools, floats and integers share one float per name, with the trigger flag beside it,
// so a value set as one kind can be read as another. Setting a value or trigger adds a missing
// name through Slot, while reading an unknown name gives zero or false and adds nothing.
Animator::Parameter* Animator::Find(std::string_view name) {
    for (Parameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// The reference lasts only until another new name is added, since push_back may move the whole
// list.
Animator::Parameter& Animator::Slot(std::string_view name) {
    if (Parameter* p = Find(name)) return *p;
    parameters.push_back({std::string(name), 0.0f, false});
    return parameters.back();
}

void Animator::SetBool(std::string_view name, bool value) {
    Slot(name).value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->value != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    Slot(name).value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    Slot(name).value = static_cast<float>(value);
}
// The cast drops the fraction: a float set to 2.9 reads as 2.
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(GetFloat(name));
}
void Animator::SetTrigger(std::string_view name) {
    Slot(name).trigger = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name)) p->trigger = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->trigger;
}
bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter* p = Find(name);
    if (!p || !p->trigger) return false;
    p->trigger = false;
    return true;
}

void Animator::Advance(float gameDelta) {
    const float dt = gameDelta * speed;
    clipTime += dt;
    if (!driver) return;
    // The driver may hand over to another clip by replacing itself; keep it alive while it runs.
    auto running = std::move(driver);
    // A moved-from std::function has no specified content, so it is emptied explicitly; a driver
    // found here after the run is then surely a replacement.
    driver = nullptr;
    running(*this, dt);
    if (!driver) driver = std::move(running);
}

void Animator::Update() {
    Runtime* runtime = Runtime::TryCurrent();
    Advance(runtime ? runtime->time.deltaTime : 0.0f);
}
}  // namespace Engine
