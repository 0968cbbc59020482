#pragma once
// What the cup's pages keep between frames: the result screens' marks and the last cup file read.

#include <cstdint>

#include "game/competitions/CupSaveFile.h"

struct CupStandingsMarks {
    std::uint8_t resultScreenShown = 0;       ///< A stage's result screen replaces its page.
    std::uint8_t finalResultScreenShown = 0;  ///< The same on the final's page.
    std::uint8_t groupQualified = 0;          ///< The user finished the group in the first four.
    std::uint8_t quarterFinalPassed = 0;
    std::uint8_t semiFinalPassed = 0;
    cup::CupFileCopy loadedCupFile;
};
