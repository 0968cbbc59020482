#pragma once
// Where the bowler's pitching spot falls in the striker's batting matrix: the rows and columns that
// the computer batsman's region is read from.

#include <array>
#include <cstdint>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

/// The matrix as the last classification left it. Boundaries and columns are kept from one call to
/// the next because each test compares the band being computed with its neighbour as the previous
/// call stored it; a fresh state holds zeros, so the first call of a match compares with 0. The
/// match module keeps one for the whole match.
struct BattingRegionState {
    /// Row boundaries along the pitch (16.16 m); the fifth word is never written and stays 0.
    std::array<Fixed, 5> rowBoundaries{};
    /// Column positions across the pitch (16.16 m).
    std::array<Fixed, 5> columns{};
    std::int32_t row = -1;     ///< The last row band that matched, 0 to 3; -1 none.
    std::int32_t column = -1;  ///< The last column band that matched, 0 to 4; -1 none.
    std::int32_t region = 0;   ///< Cleared by each classification; the match computes it from row and column.
};

/// Classifies the pitching spot (`aimX`, `aimZ`; the bowling controller's aim) against the bands
/// around the striker standing at `striker` (his puppet's position): sets `row` and `column` to the
/// last band of each kind that holds the spot, -1 where none does, clears `region` and stores the new
/// bands for the next call. Any input is accepted; positions far outside the ground simply match no
/// band.
void ClassifyBattingRegion(BattingRegionState& state, Vector3 striker, bool leftHanded, Fixed aimX,
                           Fixed aimZ);
