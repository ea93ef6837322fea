// Writes the logo's badge as a PNG of the given size: the icon that the desktop shows for the game.
#include <cstdio>
#include <string>

#include "content/theme/Logo.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 16 || size > 2048) {
        std::fprintf(stderr, "Usage: haulmere-icon FILE SIZE (16 to 2048 pixels)\n");
        return 2;
    }
    if (!Vrell::Content::LogoBadge(size).SavePng(argv[1])) {
        std::fprintf(stderr, "haulmere-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
