// Alpha and colour tweens through each component's own colour field.
#include "framework/nodes/Tweener_Color.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
namespace {
// The material property that the renderer and material overloads read and write.
const char* const kColor = "_Color";

// Alpha of a component whose colour is a plain `color` field.
template <typename C>
TweenPtr FadeColorField(CompnentNode* node, C* component, double time, double fade) {
    // Checked before Append, which asks the node for its sequence and records a new last tween; a
    // missing component leaves both alone.
    if (!component) return nullptr;
    // Capturing by reference works for this outer lambda because Append calls it before returning.
    // The inner getter and setter are kept by the tween and run later, so they copy the component
    // pointer, and the component must stay alive as long as the tween can run.
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        // Only alpha is tweened. Red, green and blue are never written, so a change made to them
        // during the fade is kept.
        return tweens.To<float>([component] { return component->color.a; },
                                [component](float a) { component->color.a = a; }, TweenSteps::F(fade),
                                TweenSteps::F(time));
    });
}

// Built like FadeColorField, but the whole colour is written at each step, alpha included. A fade
// running on the same component at the same time would therefore compete with it for alpha.
template <typename C>
TweenPtr ColorField(CompnentNode* node, C* component, double time, const Engine::Color& color) {
    if (!component) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<Engine::Color>([component] { return component->color; },
                                        [component](Engine::Color c) { component->color = c; }, color,
                                        TweenSteps::F(time));
    });
}
}  // namespace

// The first component present is handed to its typed overload and the others stay as they are: a
// node with a canvas group and an image fades the group alone. The general renderer comes last, so
// a node with a sprite renderer fades through the sprite's own colour and not through a material.
TweenPtr Tweener_Color::Fade(CompnentNode* node, double time, double fade) {
    const Base::Components& c = node->components;
    if (c.canvasRenderer) return Fade(node, c.canvasRenderer, time, fade);
    if (c.spriteRenderer) return Fade(node, c.spriteRenderer, time, fade);
    if (c.imageRenderer) return Fade(node, c.imageRenderer, time, fade);
    if (c.text) return Fade(node, c.text, time, fade);
    if (c.renderer) return Fade(node, c.renderer, time, fade);
    return nullptr;
}

// Alpha is a field of its own here, not part of a `color` field, so FadeColorField does not fit
// and the tween is built directly.
TweenPtr Tweener_Color::Fade(CompnentNode* node, Engine::CanvasGroup* component, double time, double fade) {
    if (!component) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<float>([component] { return component->alpha; },
                                [component](float a) { component->alpha = a; }, TweenSteps::F(fade),
                                TweenSteps::F(time));
    });
}

// Works on the renderer's `color` field and leaves its material alone, unlike the
// RendererComponent overload.
TweenPtr Tweener_Color::Fade(CompnentNode* node, Engine::SpriteRenderer* component, double time,
                             double fade) {
    return FadeColorField(node, component, time, fade);
}

TweenPtr Tweener_Color::Fade(CompnentNode* node, Engine::UiImage* component, double time, double fade) {
    return FadeColorField(node, component, time, fade);
}

TweenPtr Tweener_Color::Fade(CompnentNode* node, Engine::Text* component, double time, double fade) {
    return FadeColorField(node, component, time, fade);
}

// The material is looked up at every step: the renderer may be given another one meanwhile.
TweenPtr Tweener_Color::Fade(CompnentNode* node, Engine::RendererComponent* component, double time,
                             double fade) {
    if (!component) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<float>([component] { return component->GetMaterial()->GetColor(kColor).a; },
                                [component](float a) {
                                    // The current colour is read anew at each step and only its
                                    // alpha replaced, so (0.2, 0.4, 0.6, 1) at a = 0.5 becomes
                                    // (0.2, 0.4, 0.6, 0.5), and other changes to the colour
                                    // survive.
                                    Engine::Material* material = component->GetMaterial();
                                    Engine::Color color = material->GetColor(kColor);
                                    color.a = a;
                                    material->SetColor(kColor, color);
                                },
                                TweenSteps::F(fade), TweenSteps::F(time));
    });
}

// The order differs from Fade, and a canvas group or a general renderer is not considered: a node
// with nothing else gets an empty handle. The mesh renderer comes before the material, so a node
// with both is tweened through the renderer, which follows a change of material.
TweenPtr Tweener_Color::Color(CompnentNode* node, double time, const Engine::Color& color) {
    const Base::Components& c = node->components;
    if (c.camera) return Color(node, c.camera, time, color);
    if (c.spriteRenderer) return Color(node, c.spriteRenderer, time, color);
    if (c.meshRenderer) return Color(node, c.meshRenderer, time, color);
    if (c.material) return Color(node, c.material, time, color);
    if (c.imageRenderer) return Color(node, c.imageRenderer, time, color);
    if (c.text) return Color(node, c.text, time, color);
    return nullptr;
}

// The channels are narrowed to float without scaling or clamping, so they must already be in the
// range Engine::Color uses.
TweenPtr Tweener_Color::Color(CompnentNode* node, double time, double r, double g, double b, double a) {
    return Color(node, time,
                 Engine::Color(TweenSteps::F(r), TweenSteps::F(g), TweenSteps::F(b), TweenSteps::F(a)));
}

// The animated field is `backgroundColor`, which ColorField cannot reach because it expects a
// field named `color`.
TweenPtr Tweener_Color::Color(CompnentNode* node, Engine::Camera* component, double time,
                              const Engine::Color& color) {
    if (!component) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<Engine::Color>([component] { return component->backgroundColor; },
                                        [component](Engine::Color c) { component->backgroundColor = c; },
                                        color, TweenSteps::F(time));
    });
}

TweenPtr Tweener_Color::Color(CompnentNode* node, Engine::SpriteRenderer* component, double time,
                              const Engine::Color& color) {
    return ColorField(node, component, time, color);
}

// Bound to this one material for the whole tween. If a renderer is given another material
// meanwhile, the tween goes on changing this one.
TweenPtr Tweener_Color::Color(CompnentNode* node, Engine::Material* component, double time,
                              const Engine::Color& color) {
    if (!component) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<Engine::Color>([component] { return component->GetColor(kColor); },
                                        [component](Engine::Color c) { component->SetColor(kColor, c); },
                                        color, TweenSteps::F(time));
    });
}

TweenPtr Tweener_Color::Color(CompnentNode* node, Engine::UiImage* component, double time,
                              const Engine::Color& color) {
    return ColorField(node, component, time, color);
}

TweenPtr Tweener_Color::Color(CompnentNode* node, Engine::Text* component, double time,
                              const Engine::Color& color) {
    return ColorField(node, component, time, color);
}

TweenPtr Tweener_Color::Color(CompnentNode* node, Engine::MeshRenderer* component, double time,
                              const Engine::Color& color) {
    if (!component) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        // As in the renderer fade, the material is fetched at every step, so a replacement takes
        // over the rest of the tween. The renderer must have a material whenever the tween runs.
        return tweens.To<Engine::Color>(
            [component] { return component->GetMaterial()->GetColor(kColor); },
            [component](Engine::Color c) { component->GetMaterial()->SetColor(kColor, c); }, color,
            TweenSteps::F(time));
    });
}
}  // namespace Files
