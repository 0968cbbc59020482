/*
 * Moves the scoreboard's two cards sideways by one step and reports where each is to be drawn and
 * whether the slide is over. It keeps no state: the caller holds the offset between frames and
 * resets it after the end.
 */
#include "game/match/ScoreboardSlide.h"

SlideFrame AdvanceSlide(std::uint8_t direction, std::int32_t& offset, std::int32_t kind, std::int32_t width,
                        std::int32_t cardPitch) {
    SlideFrame frame;
    if (direction == kSlideRight) {
        offset += kSlideStep;
        const bool drawn = kind == kSlideToBowling;
        // On a 480 pixel screen nine steps reach 450 and the tenth, at 500, ends the slide.
        if (offset < width) {
            if (drawn) {
                frame.battingCardX = offset;
                frame.bowlingCardX = offset - cardPitch;
            }
            return frame;
        }
        frame.ended = true;
        if (drawn) {
            frame.bowlingCardX = 0;
        }
        return frame;
    }
    if (direction == kSlideLeft) {
        offset -= kSlideStep;
        const bool drawn = kind == kSlideToBatting;
        if (offset > -width) {
            if (drawn) {
                frame.bowlingCardX = offset;
                frame.battingCardX = offset + cardPitch;
            }
            return frame;
        }
        frame.ended = true;
        if (drawn) {
            frame.battingCardX = 0;
        }
        return frame;
    }
    // An unknown direction ends at once, leaving the offset alone.
    frame.ended = true;
    return frame;
}
