#pragma once
// What the score bar's information panel shows, and its cycle of opening, showing and closing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class MatchStatistics;

/// Frames the panel stays open, how far it slides a frame and its full height plus one (pixels).
inline constexpr std::int32_t kPanelShownFrames = 80;
inline constexpr std::int32_t kPanelSlideStep = 8;
inline constexpr std::int32_t kPanelOpen = 35;
inline constexpr std::int32_t kPanelShut = 1;

/// The contents of the open panel.
enum class PanelContent : std::uint8_t {
    kNothing,
    kDay,            ///< A Test's day, innings and clock.
    kStatus,         ///< A Test's lead or deficit with the clock.
    kStatusShifted,  ///< The same with the clock further left.
    kTarget,         ///< The chase's target.
    kFourthTarget,   ///< What the side batting last in a Test needs.
};

/// The panel's contents for the innings in progress (1 to 4) and the legal balls of the over (0 to
/// 5): in a Test mostly the day, now and then the lead or the fourth-innings target; in a limited-
/// overs match the target throughout the chase and nothing before.
[[nodiscard]] PanelContent ScorePanelContent(bool test, std::int32_t inning, std::int32_t ballsBowled);

/// One frame of the panel: it slides open after a delivery (`scoreChanged`), shows for 80 frames
/// and slides shut. In a one-innings quick match it opens only in the second innings.
void AdvanceScorePanel(MatchStatistics& stats, bool quickMode);

/// A Test side's position: ahead ("Lead") or behind ("Trail") by `runs`; level shows as a lead of 0.
struct TestStatus {
    bool lead = true;
    std::int32_t runs = 0;
};

/// The position of the side batting against the other on the innings totals, in the second, third
/// and fourth innings of a Test; none in the first.
[[nodiscard]] std::optional<TestStatus> CurrentStatus(const MatchStatistics& stats);

/// The runs the side batting last needs to win, in the fourth innings only.
[[nodiscard]] std::optional<std::int32_t> FourthInningsTarget(const MatchStatistics& stats);

/// One line of text of the score bar, at its top-left pixel, in a game font.
struct ScoreBarLine {
    int x = 0;
    int y = 0;
    std::uint8_t font = 1;
    std::array<char, 32> text{};
};

/// What one frame of the score bar draws besides the bar itself.
struct ScoreBarFrame {
    /// The visible height of the information panel's background; -1 when it is not drawn.
    int panelHeight = -1;
    std::array<ScoreBarLine, 8> lines{};
    std::size_t count = 0;
};

/// One frame of the score bar in the small or large layout: advances the panel and the bar's timer
/// and says what to draw: the panel, the lines of the panel's contents, then the score and overs (or,
/// in the first innings of a power-play match, the points of the last ball, the total and the overs).
[[nodiscard]] ScoreBarFrame ComposeScoreBar(MatchStatistics& stats, bool large);
