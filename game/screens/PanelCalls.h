// Calls on screens, popups and controllers that the controller only knows by declaration.
// The controller's references name every panel of the game, but a panel whose class this
// build does not define can only be a null reference: the call is then skipped when the
// program is compiled, and as soon as the class is defined the same line makes the call
// (a null reference still does nothing).
#pragma once
#include <type_traits>
#include <utility>

#if __has_include("game/screens/MainMenu.h")
#include "game/screens/MainMenu.h"
#endif
#if __has_include("game/screens/ScreenFinish.h")
#include "game/screens/ScreenFinish.h"
#endif
#if __has_include("game/screens/ScreenRevive.h")
#include "game/screens/ScreenRevive.h"
#endif
#if __has_include("game/screens/ScreenCapture.h")
#include "game/screens/ScreenCapture.h"
#endif
#if __has_include("game/screens/More.h")
#include "game/screens/More.h"
#endif
#if __has_include("game/screens/Rent.h")
#include "game/screens/Rent.h"
#endif
#if __has_include("game/screens/Pause.h")
#include "game/screens/Pause.h"
#endif
#if __has_include("game/store/ScreenStore.h")
#include "game/store/ScreenStore.h"
#endif
#if __has_include("game/store/UnlockIndex.h")
#include "game/store/UnlockIndex.h"
#endif
#if __has_include("game/store/UnlockRandom.h")
#include "game/store/UnlockRandom.h"
#endif
#if __has_include("game/rewards/ScreenWheel.h")
#include "game/rewards/ScreenWheel.h"
#endif
#if __has_include("game/rewards/ScreenPromotion.h")
#include "game/rewards/ScreenPromotion.h"
#endif
#if __has_include("game/rewards/CurrencyPromotion.h")
#include "game/rewards/CurrencyPromotion.h"
#endif
#if __has_include("game/rewards/CurrencyPresent.h")
#include "game/rewards/CurrencyPresent.h"
#endif
#if __has_include("game/rewards/CurrencyMission.h")
#include "game/rewards/CurrencyMission.h"
#endif
#if __has_include("game/progress/ControllerNotifications.h")
#include "game/progress/ControllerNotifications.h"
#endif

namespace Files::App::PanelCalls {
template <typename T, typename = void>
struct IsDefined : std::false_type {};
template <typename T>
struct IsDefined<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

// `call(object)` when the class is defined and the reference set.
template <typename T, typename Call>
void Do(T* object, Call&& call) {
    if constexpr (IsDefined<T>::value) {
        if (object) std::forward<Call>(call)(object);
    }
}

// `ask(object)`, or `otherwise` when there is nothing to ask.
template <typename T, typename Ask, typename R>
R Get(T* object, Ask&& ask, R otherwise) {
    if constexpr (IsDefined<T>::value) {
        if (object) return std::forward<Ask>(ask)(object);
    }
    return otherwise;
}

// Shows the panel with no completion action.
template <typename T>
void Show(T* panel) {
    Do(panel, [](auto* p) { p->Show(); });
}

template <typename T, typename Action>
void Show(T* panel, Action&& action) {
    Do(panel, [&](auto* p) { p->Show(std::forward<Action>(action)); });
}
}  // namespace Files::App::PanelCalls
