// The skyroll executable.
#include "app/Launcher.h"
#include "app/Sandbox.h"

int main(int argc, char** argv) {
    App::Extensions extensions;
    extensions.sandbox = App::BuildSandbox;
    return App::RunSkyroll(argc, argv, extensions);
}
