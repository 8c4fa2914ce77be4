// A banner's drop-in, its second on screen and its way back out.
#include "game/progress/PushNotification.h"

#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/progress/Curves.h"

namespace Files::App::Popups {
using Misc::Elastic;

bool PushNotification::CustomShow() {
    Create(true);
    Node_Position::SetPosition(this, 0, 100);
    Sequence({Elastic(Tweener_Move::Move(this, 0.6, 0, -714, 0), Engine::Ease::OutElastic),
              Tweener_Delay::Delay(this, 1), Tweener_Misc::Finish(this, [this] {
                  OnShow();
                  Hide();
              })});
    return true;
}

bool PushNotification::CustomHide() {
    // Whatever the banner was doing (still dropping in, or already on its way out) gives way.
    StopTweens(false);
    Sequence({Elastic(Tweener_Move::Move(this, 0.4, 0, 100, 0), Engine::Ease::InElastic),
              Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
              })});
    return true;
}
}  // namespace Files::App::Popups
