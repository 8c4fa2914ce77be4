// Recording follows play: it starts afresh when play starts and stops, keeping its frames,
// when play stops.
#include "game/screens/ShareRecorder.h"

#include "framework/Capture.h"
#include "game/GameController.h"

namespace Files::App::Misc {
void ShareRecorder::Update() {
    if (!controller || !capture) return;
    const bool playing = controller->state == GameController::State::GAME && !controller->IsPause();
    if (playing == recording) return;
    recording = playing;
    capture->SetState(playing);
}
}  // namespace Files::App::Misc
