// Forwards to the game's screen base, which now lives in game/screens/. Kept only while
// branches written against the old place are still landing; the layer check lists this file
// as one of its two known exceptions, to go with it.
#pragma once
#include "game/screens/Screen.h"
