// The pictures on the ball and the plates, read from their materials; see DesignQueries.h.
#include "app/DesignQueries.h"

#include <string>

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/CompnentNode.h"
#include "framework/Pool.h"
#include "game/GameController.h"
#include "game/world/Character.h"
#include "game/world/ComponentElements.h"

namespace App {
namespace {
using Files::App::GameController;

// Answers which picture the ball and the plates show by reading the texture name from the material
// on each object's mesh renderer, so the answer follows what is set for drawing and not what the
// store has selected. Both queries find the controller afresh on each call and share this helper,
// which gives "none" when the renderer, material or texture is absent.
std::string PictureOf(Files::CompnentNode& node) {
    Engine::MeshRenderer* mesh = node.components.meshRenderer;
    const Engine::Material* material = mesh ? mesh->GetMaterial() : nullptr;
    return material && material->mainTexture ? material->mainTexture->name : std::string("none");
}
}  // namespace

void RegisterDesignQueries(QueryRegistry& registry) {
    registry.Add("design.ball", [](Engine::Runtime& rt, std::string_view) {
        GameController* gc = Content::FindController(rt);
        if (!gc || !gc->character) return QueryValue::Word("none");
        return QueryValue::Word(PictureOf(*gc->character));
    });
    registry.Add("design.plates", [](Engine::Runtime& rt, std::string_view) {
        GameController* gc = Content::FindController(rt);
        Files::Pool* plates = gc && gc->elements ? gc->elements->plate : nullptr;
        if (!plates) return QueryValue::Word("none");
        std::string shared;
        for (std::int32_t i = 0; i < plates->Count(); ++i) {
            Files::CompnentNode* plate = plates->Element(i);
            // Pooled plates that are not active in the scene are skipped, so a stale picture on
            // one cannot turn the answer into "mixed".
            if (!plate || !plate->gameObject->ActiveInHierarchy()) continue;
            const std::string picture = PictureOf(*plate);
            if (shared.empty()) shared = picture;
            // The first active plate sets the picture to match, and one that differs settles the
            // answer. A plate without a texture reads "none", so it also differs from a textured
            // one.
            if (picture != shared) return QueryValue::Word("mixed");
        }
        return QueryValue::Word(shared.empty() ? "none" : shared);
    });
}
}  // namespace App
