// Burst on enable, off when spent.
#include "content/Burst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEmitter.h"

namespace Content {
void Burst::OnEnable() {
    age = 0;
    // Once per burst of a pooled piece: nothing worth remembering a lookup for.
    if (auto* emitter = gameObject->GetComponentUnremembered<Engine::ParticleEmitter>()) emitter->Emit(count);
}

void Burst::Update() {
    age += Engine::Runtime::Current().time.deltaTime;
    if (age >= lifetime) gameObject->SetActive(false);
}
}  // namespace Content
