// The game's scene list: build index 0 is the splash, 1 the game. The app builds through here;
// tests may build the game scene alone with BuildGame.
#pragma once

namespace Engine {
class Runtime;
}

namespace Content {
inline constexpr int SplashScene = 0;
inline constexpr int GameScene = 1;

// Lists the scenes in the runtime's scene list (made when missing) and loads its start scene.
void BuildScenes(Engine::Runtime& runtime);
// The splash: the logo over a sky, and the timed load of the game scene.
void BuildSplash(Engine::Runtime& runtime);
}  // namespace Content
