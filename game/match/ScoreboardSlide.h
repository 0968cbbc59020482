#pragma once
// The slide of the scoreboard page between its batting and bowling cards.

#include <cstdint>
#include <optional>

/// Which way the cards slide, from the scorecard: batting card out to the right, or bowling card out
/// to the left.
enum SlideKind : std::int32_t { kSlideToBowling = 10, kSlideToBatting = 20 };
/// The slide's direction byte: 0 the cards move right, 1 they move left.
enum SlideDirection : std::uint8_t { kSlideRight = 0, kSlideLeft = 1 };

/// What one frame of the slide draws, and whether it ended.
struct SlideFrame {
    std::optional<std::int32_t> battingCardX;  ///< Where to draw each card, if at all.
    std::optional<std::int32_t> bowlingCardX;
    bool ended = false;
};

/// Pixels the cards move a frame.
inline constexpr std::int32_t kSlideStep = 50;

/// Moves the slide on by one frame: `offset` (pixels) by kSlideStep in `direction`, across a screen
/// `width` wide whose cards stand `cardPitch` apart. The cards of the matching `kind` are drawn; a
/// slide of any kind or direction ends once it has moved the whole width, so that it never holds the
/// game's updates for ever. On the frame it ends, the card that slid in is drawn at 0.
[[nodiscard]] SlideFrame AdvanceSlide(std::uint8_t direction, std::int32_t& offset, std::int32_t kind,
                                      std::int32_t width, std::int32_t cardPitch);
