#pragma once
// Which view the Test series start page opens on.

#include <cstdint>

/// At most one is set: a new series, the next Test of a series under way, or a Test to resume.
struct SeriesStartMarks {
    std::uint8_t seriesNextMatchScreen = 0;
    std::uint8_t seriesWelcomeScreen = 0;
    std::uint8_t seriesResumeScreen = 0;
};
