#pragma once
// The texts of the name bars that the walk-off and walk-in scenes show.

#include <cstdint>
#include <string>

/// A batsman's innings as the walk-off bar shows it.
struct BatsmanFigures {
    std::string name;
    std::int32_t howOut = 0;  ///< 0 bowled, 1 caught, 2 run out, anything else lbw.
    std::int32_t runs = 0;
    std::int32_t balls = 0;
    std::int32_t dots = 0;
    std::int32_t fours = 0;
    std::int32_t sixes = 0;
    std::int32_t strikeRate = 0;
};

/// The walk-off bar's first line: the name, how he was out and "runs (balls)", each piece after the
/// first starting with a blank and joined to the line by a further one ("Ames  run out  12 (20)").
[[nodiscard]] std::string DismissalLine(const BatsmanFigures& figures);
