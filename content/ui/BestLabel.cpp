// The best score, rewritten only when it changes.
#include "content/ui/BestLabel.h"

#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"

namespace Content::Ui {
void BestLabel::Refresh() {
    if (!text || !controller || !controller->counter) return;
    const std::int32_t best = controller->counter->values.score.best;
    if (best == shown) return;
    shown = best;
    text->SetText(prefix + std::to_string(best));
}
}  // namespace Content::Ui
