// The skyroll executable: the authored game, its scenario queries and commands, and the bot.
#include "app/Autopilot.h"
#include "app/GameQueries.h"
#include "app/Launcher.h"
#include "app/Sandbox.h"
#include "content/Scenes.h"

int main(int argc, char** argv) {
    App::Extensions extensions;
    extensions.scene = [](Engine::Runtime& runtime) {
        Content::BuildScenes(runtime);
        // A cold start rebuilds the scene; a pilot that is on comes back with it.
        App::AttachAutopilot(runtime);
    };
    extensions.sandbox = App::BuildSandbox;
    extensions.registerScript = App::RegisterGameScript;
    extensions.autopilot = App::StartAutopilot;
    extensions.scriptStartScene = Content::GameScene;
    return App::RunSkyroll(argc, argv, extensions);
}
