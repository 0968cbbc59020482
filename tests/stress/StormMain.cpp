// touchstorm: random touches and rough host moments through the game's entry points; see
// TouchStorm.h. Prints the counts as one JSON line. Exit codes: 0 no fault, 1 a fault (each printed on
// standard error), 2 a bad command line.

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "tests/stress/TouchStorm.h"

namespace {

// Turns the command line into StormOptions, runs one storm with them and passes its result on as
// the exit code. Options are read strictly as name and value pairs, and the first bad one ends the
// program before a storm is built. When an option is repeated, the last value wins.
constexpr std::string_view kUsage =
    "usage: touchstorm --seed N --saves DIR [--frames N] [--disturb-every N] [--stuck-frames N]\n";

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text and
// a value too large for the type.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, out);
    return code == std::errc{} && stop == end && !text.empty();
}

}  // namespace

int main(int argc, char** argv) {
    StormOptions options;
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Checked before the name is looked up, so a lone unknown word is also told it needs a
        // value.
        if (i + 1 >= argc) {
            std::cerr << "touchstorm: " << name << " needs a value\n" << kUsage;
            return 2;
        }
        const std::string_view value = argv[++i];
        bool good = true;
        if (name == "--seed") {
            good = ParseNumber(value, options.seed);
            haveSeed = good;
        } else if (name == "--frames") {
            good = ParseNumber(value, options.frames) && options.frames > 0;
        } else if (name == "--disturb-every") {
            // The storm draws its clock jumps with half this number, so 2 already means one every
            // frame.
            good = ParseNumber(value, options.disturbEvery) && options.disturbEvery >= 2;
        } else if (name == "--stuck-frames") {
            good = ParseNumber(value, options.stuckFrames) && options.stuckFrames > 0;
        } else if (name == "--saves") {
            options.saves = value;
            std::error_code error;
            std::filesystem::create_directories(options.saves, error);
            // Only the folder's presence counts, so one that already exists is accepted.
            good = !value.empty() && std::filesystem::is_directory(options.saves, error);
        } else {
            std::cerr << "touchstorm: unknown option '" << name << "'\n" << kUsage;
            return 2;
        }
        if (!good) {
            std::cerr << "touchstorm: bad value '" << value << "' for " << name << "\n" << kUsage;
            return 2;
        }
    }
    if (!haveSeed || options.saves.empty()) {
        std::cerr << "touchstorm: --seed and --saves are required\n" << kUsage;
        return 2;
    }
    TouchStorm storm(options);
    const int result = storm.Run();
    // Printed even when the game failed to start, where the result is 1 though the faults may be
    // 0.
    std::cout << storm.counts() << std::endl;
    return result;
}
