#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("slmed-cli %s\n", SLMED_VERSION);
            return 0;
        }
    }
    std::printf("usage: slmed-cli [--program-dir DIR] COMMAND ...\n");
    return argc > 1 && !std::strcmp(argv[1], "--help") ? 0 : 2;
}
