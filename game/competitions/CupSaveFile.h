#pragma once
// The saved cup: "scoredata.txt", which the match writes after every cup match and the menus read.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/competitions/CupRules.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/TeamId.h"

class FileManager;
class ICommonModuleDataBase;

namespace cup {

/// The cup file's name as the game asks for it.
inline constexpr const char* kCupFileName = "res\\text\\scoredata.txt";

/// What the menus keep of the last cup file read. Cleared, it has no match count (-1), nine total
/// overs and every record -1.
struct CupFileCopy {
    static constexpr std::size_t kLabels = 8;
    static constexpr std::size_t kRecords = kTeamCount;

    CupFileCopy();
    /// Back to the cleared state.
    void Clear();

    std::uint8_t groupStage = 0;
    std::uint8_t quarterFinal = 0;
    std::uint8_t semiFinal = 0;
    std::uint8_t final = 0;
    std::int32_t stadium = 0;
    std::int32_t pitchType = 0;
    std::int32_t weatherType = 0;
    std::int32_t difficulty = 0;
    std::int32_t totalOvers = 0;
    std::int32_t userTeam = 0;
    std::int32_t matchCount = -1;
    std::int32_t group = 0;
    std::array<std::string, kLabels> labels;
    /// Team id, points, played, won, lost, net-run sum, in the order read.
    std::array<std::array<std::int32_t, 6>, kRecords> records{};

private:
    struct Cleared {};
    explicit CupFileCopy(Cleared /*unused*/) {}
};

/// The twelve header lines of the file, bound to `copy` (borrowed for the lines' life): the four
/// stage flags, venue, pitch, weather, difficulty, overs, user team, match count and group. The
/// writer and the reader both follow it.
[[nodiscard]] std::vector<KeywordLine> HeaderLines(CupFileCopy& copy);

/// The cup's progress as the file keeps it: the header from the common data (the match count one
/// less after a lost knock-out game, so that the file offers the game again), then the records of
/// the stage being played from the results table (the group's seven members, or the knock-out
/// round's teams slot by slot), then "@". A won final empties the file instead. Written in one
/// piece; false when it could not be written.
bool WriteCupFile(FileManager& files, const ICommonModuleDataBase& data);

/// Reads the cup file into the common data (stage flags, difficulty, five overs, user team, match
/// count, group, the stage's teams and standings) and into `copy`; the user's group goes to
/// `userGroup`. A missing file is created holding the null marker; a file holding it, or empty,
/// loads nothing. So does a damaged file: one that does not end with its end marker where the
/// layout puts it, or names no stage or more than one, a user team that is none or is not of the
/// group it names, a difficulty out of range, a count its stage cannot hold, a record that names no
/// team or counts past a hundred million (which the next game would overflow), a knock-out stage
/// without the user in its first slot or with a team against itself. The cup then starts anew from
/// its team selection. Records are merged into the tables by team id, so no value can move a team's
/// row. After a won quarter-final or semi-final the next stage is set and drawn with `draw`.
void ReadCupFile(FileManager& files, ICommonModuleDataBase& data, CupFileCopy& copy, std::int32_t& userGroup,
                 const Draw& draw);

}  // namespace cup
