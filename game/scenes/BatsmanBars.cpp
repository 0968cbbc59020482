/*
 * Builds the walk-off bar's dismissal line from a batsman's figures, with a private lookup that
 * words how he was out.
 */
#include "game/scenes/BatsmanBars.h"

namespace {

constexpr std::int32_t kBowled = 0;
constexpr std::int32_t kCaught = 1;
constexpr std::int32_t kRunOut = 2;

[[nodiscard]] const char* HowOutWords(std::int32_t howOut) {
    switch (howOut) {
        case kBowled:
            return " bowled";
        case kCaught:
            return " caught";
        case kRunOut:
            return " run out";
        // Takes all other codes, negative ones too, so the caller always has words to join.
        default:
            return " lbw";
    }
}

}  // namespace

std::string DismissalLine(const BatsmanFigures& figures) {
    return figures.name + " " + HowOutWords(figures.howOut) + " " + " " + std::to_string(figures.runs) +
           " (" + std::to_string(figures.balls) + ")";
}
