// The replay and the saved card, read through the capture screen.
#include "app/ShareQueries.h"

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "framework/Capture.h"
#include "game/GameController.h"
#include "game/screens/ScreenCapture.h"

namespace App {
namespace {
using Files::App::GameController;

// Finds the capture screen through the current controller, or gives null when there is no
// controller. Both queries below call it afresh each time they are evaluated, so neither keeps a
// pointer between calls, and both answer "missing" on null.
Files::App::Screens::ScreenCapture* CaptureOf(Engine::Runtime& runtime) {
    GameController* controller = Content::FindController(runtime);
    return controller ? controller->screens.capture : nullptr;
}
}  // namespace

void RegisterShareQueries(QueryRegistry& registry) {
    registry.Add("capture.frames", [](Engine::Runtime& runtime, std::string_view) {
        Files::App::Screens::ScreenCapture* capture = CaptureOf(runtime);
        // The recorder is a pointer of its own and can be null while the screen exists, so it is
        // tested before count is read.
        if (!capture || !capture->recorder) return QueryValue::Word("missing");
        return QueryValue::Number(capture->recorder->count);
    });
    registry.Add("capture.saved", [](Engine::Runtime& runtime, std::string_view) {
        Files::App::Screens::ScreenCapture* capture = CaptureOf(runtime);
        if (!capture) return QueryValue::Word("missing");
        return QueryValue::Number(capture->saved.empty() ? 0 : 1);
    });
}
}  // namespace App
