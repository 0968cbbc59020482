#pragma once
// Where a cup stands, as its pages show it: enough to tell that the cup the game resumes from its
// file after being closed and opened again is the one that was left.

#include <array>
#include <cstdint>
#include <string>

#include "game/competitions/CupTables.h"
#include "game/shell/TeamStandingData.h"

class ICommonModuleDataBase;

struct CupProgress {
    int page = -1;
    std::int32_t matchCount = 0;
    std::int32_t userTeam = -1;
    std::array<std::uint8_t, 2> groupMatch{};
    /// The group page's rows, the user's group in display order.
    std::array<TeamStandingData, cup::kGroupSize> groupRows{};
    std::array<std::uint8_t, 8> quarterFinals{};
    std::array<std::uint8_t, 4> semiFinals{};
    std::array<std::uint8_t, 2> final{};
};

[[nodiscard]] CupProgress ReadCupProgress(const ICommonModuleDataBase& data, int page);

/// How the resumed cup differs from the one left, or empty when it shows the same page, count and
/// next match (and on the group page the same standings). `pairingDrawnSinceSave`: the knock-out pairing
/// on show was drawn after the cup file was last written, so the resumed cup draws it afresh from the
/// teams of the stage before.
[[nodiscard]] std::string CompareResumedCup(const CupProgress& left, const CupProgress& resumed,
                                            bool pairingDrawnSinceSave);
