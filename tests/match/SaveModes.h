/*
 * A header-only table for code that walks through the saved match modes one row at a time. Each
 * row pairs two strings with a captureless lambda, held as a plain function pointer, that writes
 * the mode's flags into a database the caller passes in. A setter leaves the fields it doesn't
 * name as they were, so a row gives its mode alone only on a database that holds no other mode's
 * flags.
 */
#pragma once
// The match modes whose matches are saved, each with its resume file's name as the host keeps it and
// the mode flags the menus leave for it.

#include <array>

#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"

namespace save_modes {

struct Mode {
    const char* name;
    const char* file;
    void (*set)(ICommonModuleDataBase&);
};

// The size is written out, so a tenth row would not compile, while a dropped row would leave a
// last entry of null pointers.
inline const std::array<Mode, 9> kModes{{
    {"quick Test", "testmatchdata.txt",
     [](ICommonModuleDataBase& d) {
         d.quickMatch = 1;
         d.testMatch = 1;
         d.limitedOvers = 0;
         d.overs = 9;
     }},
    {"quick limited overs", "quickonedaymatchdata.txt", [](ICommonModuleDataBase& d) { d.quickMatch = 1; }},
    {"Test series", "seriesmatch.txt",
     [](ICommonModuleDataBase& d) {
         d.testSeriesMode = 1;
         d.seriesTestMatch = 1;
         d.testMatch = 1;
         d.limitedOvers = 0;
         d.overs = 9;
     }},
    {"pass and play Test", "passnplaymatch.txt",
     [](ICommonModuleDataBase& d) {
         d.passAndPlay = 1;
         d.testMatch = 1;
         d.limitedOvers = 0;
         d.overs = 9;
     }},
    {"pass and play limited overs", "onedaypassnplaymatch.txt",
     [](ICommonModuleDataBase& d) { d.passAndPlay = 1; }},
    {"one-day", "onedaydata.txt", [](ICommonModuleDataBase& d) { d.oneDayMode = 1; }},
    {"Twenty20", "twenty20data.txt", [](ICommonModuleDataBase& d) { d.twenty20Mode = 1; }},
    {"power play", "powerplaydata.txt", [](ICommonModuleDataBase& d) { d.powerPlayMode = 1; }},
    {"cup", "tournamentdata.txt",
     [](ICommonModuleDataBase& d) {
         d.cupMode = 1;
         d.cupGroupStage = 1;
         d.groupMatchTeams = {kTeamAustralia, kTeamZimbabwe};
     }},
}};

}  // namespace save_modes
