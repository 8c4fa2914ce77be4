// Registries of what is drawn, particle and trail stepping, and the visibility test.
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {
// Keeps flat lists of the cameras, lights and renderers in play, with emitters and trails also
// held in typed lists so that stepping them needs no search. The lists hold plain pointers and own
// nothing, so whatever was added must be removed before it goes away. The visibility pass first
// compares renderers with the camera volumes and records the flips, then calls the hooks from that
// record, because a hook may change the lists.
RenderWorld* RenderWorld::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Find<RenderWorld>() : nullptr;
}

void RenderWorld::Add(Camera* camera) {
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
}

void RenderWorld::Remove(Camera* camera) {
    std::erase(cameras, camera);
}

void RenderWorld::Add(Light* light) {
    if (std::find(lights.begin(), lights.end(), light) == lights.end()) lights.push_back(light);
}

void RenderWorld::Remove(Light* light) {
    std::erase(lights, light);
}

void RenderWorld::Add(RendererComponent* r) {
    // A renderer belongs to one world at a time; a second Add would leave two entries for a single
    // worldIndex.
    if (r->world) return;
    r->world = this;
    r->worldIndex = renderers.size();
    renderers.push_back(r);
    if (r->GetKind() == RendererComponent::Kind::Particles)
        emitters.push_back(static_cast<ParticleEmitter*>(r));
    if (r->GetKind() == RendererComponent::Kind::Trail) trails.push_back(static_cast<TrailRenderer*>(r));
}

void RenderWorld::Remove(RendererComponent* r) {
    if (r->world != this) return;
    // Swap with the last so pooled objects switching on and off cost O(1).
    const std::size_t i = r->worldIndex;
    // Removing B from [A, B, C] moves C into slot 1 and sets its index to 1, giving [A, C]. When r
    // is itself the last entry, it is copied onto itself and then popped.
    renderers[i] = renderers.back();
    renderers[i]->worldIndex = i;
    renderers.pop_back();
    r->world = nullptr;
    if (r->GetKind() == RendererComponent::Kind::Particles)
        std::erase(emitters, static_cast<ParticleEmitter*>(r));
    if (r->GetKind() == RendererComponent::Kind::Trail) std::erase(trails, static_cast<TrailRenderer*>(r));
}

Light* RenderWorld::Sun() const {
    // A chosen sun that is disabled counts as unset, so the first enabled light takes over.
    if (const RenderSettings* s = RenderSettings::Current(); s && s->sun && s->sun->IsActiveAndEnabled())
        return s->sun;
    for (Light* l : lights)
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

void RenderWorld::SetScreenSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void RenderWorld::Simulate(float gameDelta) {
    // Index loops: a callback-free step, but an emitter may still be added by another's owner.
    for (std::size_t i = 0; i < emitters.size(); ++i) emitters[i]->Simulate(gameDelta);
    for (std::size_t i = 0; i < trails.size(); ++i) trails[i]->Simulate(gameDelta);
}

void RenderWorld::UpdateVisibility() {
    // Only renderers whose object listens are tested: the flag has no other reader, and the
    // renderer culls for itself.
    volumes.clear();
    bool volumesReady = false;
    changes.clear();
    for (RendererComponent* r : renderers) {
        if (!r->gameObject || !r->gameObject->WatchesVisibility()) continue;
        // Camera volumes are gathered once, at the first listening renderer, so a pass without
        // listeners asks no camera for its frustum.
        if (!volumesReady) {
            for (const Camera* c : cameras)
                if (c->IsActiveAndEnabled()) volumes.push_back({&c->CullingFrustum(), c->cullingMask});
            volumesReady = true;
        }
        bool visible = false;
        const int layer = r->gameObject->layer;
        // Layer 3 gives mask bit 8. A layer outside 0..31 gives 0 and is seen by no camera, which
        // also avoids an undefined shift.
        const std::uint32_t bit = layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
        if (bit != 0 && !volumes.empty()) {
            const Aabb bounds = r->WorldBounds();
            for (const Volume& v : volumes) {
                if ((v.mask & bit) && v.frustum->Intersects(bounds)) {
                    visible = true;
                    break;
                }
            }
        }
        // Only flips are recorded, so a renderer that stays in view gets no repeated hook.
        if (visible != r->isVisible) {
            r->isVisible = visible;
            changes.push_back({r, visible});
        }
    }

    // Hooks run after the pass: they may switch objects off, which edits the registry.
    for (const Change& c : changes) {
        RendererComponent* r = c.renderer;
        // An earlier hook may have disabled this renderer, which clears its world; its pending
        // change is then dropped.
        if (r->world != this || !r->gameObject) continue;
        const auto& behaviours = r->gameObject->Behaviours();
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            Behaviour* b = behaviours[i];
            if (!b->HasAwoken() || !b->IsActiveAndEnabled()) continue;
            if (c.visible)
                b->OnBecameVisible();
            else
                b->OnBecameInvisible();
        }
    }
}
}  // namespace Engine
