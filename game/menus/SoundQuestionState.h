#pragma once
// The sound question's answer and the wait before the main menu.

#include <cstdint>

struct SoundQuestionState {
    std::uint8_t soundAnswered = 0;     ///< An answer was given; the page leaves after a short wait.
    std::int32_t soundAnswerTimer = 0;  ///< Milliseconds since the answer.
    std::uint8_t soundYesChosen = 0;    ///< Set by the answer, cleared by the drawing.
    std::uint8_t soundNoChosen = 0;
};
