// Writes the game's icon, painted by the game's own art code, as a PNG: the build makes the
// desktop icon of the package with it.  Usage: skyroll_icon FILE [SIZE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/Art.h"
#include "engine/render/Image.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [SIZE]\n", argv[0]);
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: SIZE must be 16 to 1024 pixels\n", argv[0]);
        return 2;
    }
    return Engine::SavePng(Content::Art::PaintAppIcon(size), argv[1]) ? 0 : 1;
}
