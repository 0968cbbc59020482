#pragma once
// The coin toss: what it drew, who chose what, and the markers of which innings has begun.

#include <array>
#include <cstdint>

/// The four innings of a match by whose they are, the order the markers are kept in.
enum InningsSlot : std::size_t {
    kUserFirstInnings = 0,
    kOpponentFirstInnings = 1,
    kUserSecondInnings = 2,
    kOpponentSecondInnings = 3,
    kInningsSlots = 4,
};

/// Which innings have begun and which are over. The toss clears them all and starts exactly one:
/// the first innings of the side that bats first. The declaration reads and moves them on.
struct InningsMarkers {
    std::array<std::uint8_t, kInningsSlots> started{};
    std::array<std::uint8_t, kInningsSlots> finished{};

    /// Everything clear, then `first` begun.
    void StartWith(InningsSlot first) {
        started.fill(0);
        finished.fill(0);
        started[first] = 1;
    }
};

/// The user's choice button on the toss screen.
enum TossChoice : std::int32_t { kTossNoChoice = -1, kTossBat = 0, kTossBowl = 1 };

/// The toss's own members of the match module; the start values are those of a fresh match.
struct TossState {
    std::uint8_t drawPending = 1;    ///< One toss is drawn per entry into the match.
    std::uint8_t choicePending = 1;  ///< Pass-and-play: the bat/bowl choice is still to come.
    std::int32_t clockMs = 0;        ///< Milliseconds since the result was drawn.
    std::int32_t roll = 0;           ///< The toss draw, 0 to 9.
    std::int32_t choiceRoll = 0;     ///< The computer's choice draw, 0 to 5.
    std::uint8_t cpuWonToss = 0;
    std::uint8_t cpuBatsFirst = 0;
    std::uint8_t cpuBowlsFirst = 0;
    /// Set as the toss state is entered; consumed once when the computer's choice to bat changes
    /// the sides.
    std::uint8_t sidesPending = 0;
    std::int32_t choice = kTossNoChoice;
    std::uint8_t finished = 0;  ///< The next toss step asks for the entry scene.
    /// A finger has touched the screen since the result was drawn, so a release now was made
    /// seeing the choice buttons; a release left over from before the result chooses nothing.
    std::uint8_t freshTouch = 0;
    /// The teams of the left and right flags (0 to 13).
    std::int32_t leftFlagTeam = 0;
    std::int32_t rightFlagTeam = 0;
    /// The user's side fields in the current innings, as the scorecard keeps its own copy of it.
    std::uint8_t userBowlingCopy = 0;
    InningsMarkers innings;
};

/// Whether a toss draw (0 to 9) goes the computer's way: three values in ten.
[[nodiscard]] constexpr bool ComputerWinsToss(std::int32_t roll) {
    return roll == 3 || roll == 5 || roll == 8;
}

/// Whether the computer, having won, bats first for a choice draw (0 to 5): two values in six.
[[nodiscard]] constexpr bool ComputerBatsFirst(std::int32_t choiceRoll) {
    return choiceRoll == 1 || choiceRoll == 5;
}

/// The timer's milliseconds reduced to a draw of 0 to `range` - 1.
[[nodiscard]] constexpr std::int32_t TossDraw(std::int64_t ticksMs, std::uint64_t range) {
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(ticksMs) % range);
}
