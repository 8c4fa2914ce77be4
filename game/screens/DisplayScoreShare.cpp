// The best score on a text, kept current.
#include "game/screens/DisplayScoreShare.h"

#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"

namespace Files::App::Misc {
// Writes the best score to the text on creation, and again from Update whenever it differs from
// the number written last.
void DisplayScoreShare::OnCreate() {
    Entity::OnCreate();
    // No number has been written yet; -1 makes the Update below write even a best of 0.
    shown = -1;
    Update();
}

void DisplayScoreShare::OnDestroy() {
    Entity::OnDestroy();
    shown = -1;
}

void DisplayScoreShare::Update() {
    if (!states.create || !text || !controller || !controller->counter) return;
    const std::int32_t best = controller->counter->values.score.best;
    if (best == shown) return;
    shown = best;
    text->SetData({best});
}
}  // namespace Files::App::Misc
