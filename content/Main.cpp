// orv_generate --out DIR: makes every picture, model, clip and sound of the game and writes the
// archives and sound files into DIR, the same bytes on every run.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* to) { std::fputs("Usage: orv_generate --out DIR\n", to); }

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "orv_generate: unexpected argument '%s'\n", argv[i]);
            PrintUsage(stderr);
            return kExitUsage;
        }
    }
    if (out.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }

    ContentSet content;
    std::string error;
    for (const RegisteredProducer& part : RegisteredProducers()) {
        if (!part.producer(content, error)) {
            std::fprintf(stderr, "orv_generate: %.*s: %s\n", static_cast<int>(part.name.size()),
                         part.name.data(), error.c_str());
            return kExitFailure;
        }
    }
    if (!content.Write(out, error)) {
        std::fprintf(stderr, "orv_generate: %s\n", error.c_str());
        return kExitFailure;
    }
    return 0;
}
