// The rising pitch of a repeated sound and its delayed reset.
#include "framework/audio/State.h"

#include "engine/tween/TweenManager.h"

namespace Files::Audio {
State::~State() {
    // A countdown left running would call Reset on a destroyed record.
    if (sequence) sequence->Kill(false);
}

double State::Update(double step) {
    const double before = pitch;
    // From 1.0 with a step of 0.1, three calls return 1.0, 1.1 and 1.2, and index ends at 3.
    pitch += step;
    index += 1;
    if (pause > 0) {
        // The old countdown has to go first, or it would reset the pitch in the middle of a run.
        if (sequence) sequence->Kill(false);
        sequence = nullptr;
        if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
            sequence = tweens->NewSequence();
            sequence->AppendInterval(static_cast<float>(pause));
            sequence->AppendCallback([this] { Reset(); });
        }
    }
    return before;
}

void State::Reset() {
    index = 0;
    pitch = 1.0;
}
}  // namespace Files::Audio
