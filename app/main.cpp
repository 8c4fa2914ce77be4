// The skyroll executable.
#include "app/Launcher.h"

int main(int argc, char** argv) { return App::RunSkyroll(argc, argv, App::Extensions{}); }
