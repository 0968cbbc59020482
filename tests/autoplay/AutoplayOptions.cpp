/*
 * Turns the words of the command line into one AutoplayOptions value, or into a reason for
 * refusing them. ParseOptions walks the words from left to right over the defaults, looks names up
 * in the two tables and sends numbers through ParseNumber, stopping at the first bad word. Rules
 * that span several options wait until the walk is over, so options may come in any order.
 */
#include "tests/autoplay/AutoplayOptions.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// The count has to match the list: one too high would leave a pair with an empty name and mode
// quick, which an empty `--mode` value would then match.
constexpr std::array<std::pair<std::string_view, PlayMode>, 7> kModes{{
    {"quick", PlayMode::kQuick},
    {"test", PlayMode::kTest},
    {"power-play", PlayMode::kPowerPlay},
    {"pass-and-play", PlayMode::kPassAndPlay},
    {"cup", PlayMode::kCup},
    {"series", PlayMode::kSeries},
    {"twenty20", PlayMode::kTwenty20},
}};

constexpr std::array<std::pair<std::string_view, Skill>, 3> kSkills{{
    {"good", Skill::kGood},
    {"poor", Skill::kPoor},
    {"monkey", Skill::kMonkey},
}};

constexpr std::int32_t kMaxMatches = 1000;
constexpr std::int32_t kMaxOvers = 50;
constexpr std::int32_t kHardest = 2;

// Succeeds only when the whole text is one decimal number that fits Number. from_chars skips no
// spaces, takes no plus sign, and takes a minus only for signed types, so -1 fails as a seed.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, out);
    // Comparing `stop` with `end` refuses trailing characters: 12x reads as 12 without an error
    // but stops at the x.
    return code == std::errc{} && stop == end && !text.empty();
}

// The range is tested after the parse, so `out` can hold a refused number: 51 overs returns false
// with 51 in it.
bool ParseInRange(std::string_view text, std::int32_t low, std::int32_t high, std::int32_t& out) {
    return ParseNumber(text, out) && out >= low && out <= high;
}

}  // namespace

// Returns a view of a string literal, valid for the whole run. A mode that is not in the table
// reads as quick.
std::string_view ModeName(PlayMode mode) {
    for (const auto& [name, value] : kModes) {
        if (value == mode) return name;
    }
    return "quick";
}

std::string Usage() {
    return "usage: autoplay --mode quick|test|power-play|pass-and-play|cup|series|twenty20 --seed N\n"
           "                [--matches N] [--overs N] [--difficulty 0|1|2] [--skill good|poor|monkey]\n"
           "                [--no-cut-scenes] [--no-draw] [--rough-frames] [--shots DIR] [--saves DIR]\n"
           "                [--reopen]\n";
}

std::optional<AutoplayOptions> ParseOptions(const std::vector<std::string_view>& arguments,
                                            std::string& error) {
    AutoplayOptions options;
    // The defaults are valid values themselves, so these flags are what tells a given mode or seed
    // from an absent one.
    bool haveMode = false;
    bool haveSeed = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--no-cut-scenes") {
            options.cutScenes = false;
            continue;
        }
        if (name == "--no-draw") {
            options.draw = false;
            continue;
        }
        if (name == "--rough-frames") {
            options.roughFrames = true;
            continue;
        }
        if (name == "--reopen") {
            options.reopen = true;
            continue;
        }
        // A name added here needs its own branch below, because the final else stores whatever is
        // left as the saves folder.
        const bool takesValue = name == "--mode" || name == "--seed" || name == "--matches" ||
                                name == "--overs" || name == "--difficulty" || name == "--skill" ||
                                name == "--shots" || name == "--saves";
        if (!takesValue) {
            error = "unknown option '" + std::string(name) + "'";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = std::string(name) + " needs a value";
            return std::nullopt;
        }
        // The next word is the value whatever it looks like: `--seed --no-draw` is refused with
        // '--no-draw' as the bad seed.
        const std::string_view value = arguments[++i];
        const auto bad = [&] {
            error = "bad value '" + std::string(value) + "' for " + std::string(name);
            return std::nullopt;
        };
        if (name == "--mode") {
            bool found = false;
            for (const auto& [modeName, mode] : kModes) {
                if (modeName == value) {
                    options.mode = mode;
                    found = true;
                }
            }
            if (!found) return bad();
            haveMode = true;
        } else if (name == "--seed") {
            if (!ParseNumber(value, options.seed)) return bad();
            haveSeed = true;
        } else if (name == "--matches") {
            if (!ParseInRange(value, 1, kMaxMatches, options.matches)) return bad();
        } else if (name == "--overs") {
            // Parsed into a local because the field is an optional, which stays unset unless a
            // valid number was given.
            std::int32_t overs = 0;
            if (!ParseInRange(value, 1, kMaxOvers, overs)) return bad();
            options.overs = overs;
        } else if (name == "--difficulty") {
            std::int32_t difficulty = 0;
            if (!ParseInRange(value, 0, kHardest, difficulty)) return bad();
            options.difficulty = difficulty;
        } else if (name == "--skill") {
            bool found = false;
            for (const auto& [skillName, skill] : kSkills) {
                if (skillName == value) {
                    options.skill = skill;
                    found = true;
                }
            }
            if (!found) return bad();
        } else if (name == "--shots") {
            if (value.empty()) return bad();
            options.shots = value;
        } else {
            if (value.empty()) return bad();
            options.saves = value;
        }
    }
    if (!haveMode || !haveSeed) {
        error = "--mode and --seed are required";
        return std::nullopt;
    }
    // A temporary save folder goes with the game that made it.
    if (options.reopen && options.saves.empty()) {
        error = "--reopen needs --saves";
        return std::nullopt;
    }
    return options;
}
