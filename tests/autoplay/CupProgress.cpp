/*
 * Takes a snapshot of a cup from the shared game data and puts into words the first difference
 * between two such snapshots. A snapshot holds its own copies, so the one taken before the game is
 * closed can be compared with one read after it is opened again. The comparison goes from page to
 * match count and user team, and returns at the first mismatch, so the later steps can rely on
 * both sides showing the same page for the same user. Only what that page shows is compared after
 * that. An empty string means no difference.
 */
#include "tests/autoplay/CupProgress.h"

#include <algorithm>
#include <span>
#include <sstream>

#include "game/menus/MenuPageId.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

template <std::size_t N>
std::string Teams(const std::array<std::uint8_t, N>& teams) {
    std::ostringstream out;
    // A std::uint8_t streams as a character, so the cast is what makes teams 3 and 7 print as "3
    // 7".
    for (std::size_t i = 0; i < N; ++i)
        out << (i == 0 ? "" : " ") << static_cast<int>(teams[i]);
    return out.str();
}

std::string Row(const TeamStandingData& row) {
    std::ostringstream out;
    out << "team " << row.teamId << ": " << row.points << " points, " << row.played << " played, " << row.won
        << " won, " << row.lost << " lost, net-run sum " << row.nrrSum;
    return out.str();
}

// Compares the same fields that Row prints. A field added here belongs there too, or a report
// could show two rows that read alike.
bool SameRow(const TeamStandingData& a, const TeamStandingData& b) {
    return a.teamId == b.teamId && a.points == b.points && a.played == b.played && a.won == b.won &&
           a.lost == b.lost && a.nrrSum == b.nrrSum;
}

/// A pairing drawn afresh: the user first, and every team one of the stage before's, each once.
template <std::size_t N, std::size_t M>
bool DrawnFrom(const std::array<std::uint8_t, N>& pairing, const std::array<std::uint8_t, M>& before,
               std::int32_t user) {
    // The user's team has a fixed place, while the order of the others is free because a new draw
    // may shuffle them.
    if (pairing[0] != user) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (std::find(before.begin(), before.end(), pairing[i]) == before.end()) return false;
        // Membership alone would let a team in twice: from a stage of teams 1 to 8, the pairing 1
        // 3 3 5 is refused at its second entry.
        if (std::count(pairing.begin(), pairing.end(), pairing[i]) != 1) return false;
    }
    return true;
}

template <std::size_t N, std::size_t M>
std::string ComparePairing(const char* name, const std::array<std::uint8_t, N>& left,
                           const std::array<std::uint8_t, N>& resumed,
                           const std::array<std::uint8_t, M>& before, std::int32_t user,
                           bool drawnSinceSave) {
    // After a fresh draw equality cannot be asked for, so the pairing need only be a possible
    // draw; otherwise it must match team by team, order included.
    const bool right = drawnSinceSave ? DrawnFrom(resumed, before, user) : left == resumed;
    if (right) return {};
    return std::string("pairs the ") + name + " as " + Teams(resumed) + " instead of " +
           (drawnSinceSave ? "the user first among " + Teams(before) : Teams(left));
}

}  // namespace

CupProgress ReadCupProgress(const ICommonModuleDataBase& data, int page) {
    CupProgress progress;
    progress.page = page;
    progress.matchCount = data.cupMatchCount;
    progress.userTeam = data.userTeam;
    progress.groupMatch = data.groupMatchTeams;
    // Only the leading rows are taken, as many as one group has, so the sorted standings must hold
    // at least that many with the group on show first.
    std::copy_n(data.cupStandingsSorted.begin(), progress.groupRows.size(), progress.groupRows.begin());
    progress.quarterFinals = data.quarterFinalTeams;
    progress.semiFinals = data.semiFinalTeams;
    progress.final = data.finalTeams;
    return progress;
}

std::string CompareResumedCup(const CupProgress& left, const CupProgress& resumed,
                              bool pairingDrawnSinceSave) {
    std::ostringstream out;
    if (resumed.page != left.page) {
        out << "opened page " << resumed.page << " instead of " << left.page;
        return out.str();
    }
    if (resumed.matchCount != left.matchCount || resumed.userTeam != left.userTeam) {
        out << "stands at match count " << resumed.matchCount << " for team " << resumed.userTeam
            << " instead of " << left.matchCount << " for team " << left.userTeam;
        return out.str();
    }
    switch (left.page) {
        case kPageCupGroupStandings:
            // Once the count reaches kGroupGames there is no further group match to name, so a
            // differing pair is ignored and only the standings decide.
            if (left.matchCount < cup::kGroupGames && resumed.groupMatch != left.groupMatch) {
                return "names the next match " + Teams(resumed.groupMatch) + " instead of " +
                       Teams(left.groupMatch);
            }
            for (std::size_t row = 0; row < left.groupRows.size(); ++row) {
                if (!SameRow(resumed.groupRows[row], left.groupRows[row])) {
                    out << "shows row " << row << " of the standings as " << Row(resumed.groupRows[row])
                        << " instead of " << Row(left.groupRows[row]);
                    return out.str();
                }
            }
            return {};
        // The flag is false here whatever the caller passed, so the pairing must be identical. The
        // stage-before argument is then not read, and the quarter-finals merely fill its place.
        case kPageCupQuarterFinal:
            // The quarter-finals are drawn before the first of them is played, and saved with it.
            return ComparePairing("quarter-finals", left.quarterFinals, resumed.quarterFinals,
                                  left.quarterFinals, left.userTeam, false);
        // A fresh draw is checked against the quarter-finals of the cup that was left, not the
        // resumed one's, so a wrongly restored earlier stage cannot vouch for itself.
        case kPageCupSemiFinal:
            return ComparePairing("semi-finals", left.semiFinals, resumed.semiFinals, left.quarterFinals,
                                  left.userTeam, pairingDrawnSinceSave);
        case kPageCupFinal:
            return ComparePairing("final", left.final, resumed.final, left.semiFinals, left.userTeam,
                                  pairingDrawnSinceSave);
        // Two equal snapshots of a page outside the knock-outs and the group still give a text, as
        // does a default one with page -1.
        default:
            out << "left the cup on page " << left.page;
            return out.str();
    }
}
