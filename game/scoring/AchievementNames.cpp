// The titles and descriptions of the achievements, by id.

#include "game/scoring/Achievements.h"

#include <array>

namespace {

// Both pointers refer to string literals, which live as long as the program, so a row owns nothing
// and needs no clean-up. A default-made row would hold two null pointers.
struct AchievementName {
    const char* title;
    const char* description;
};

// The row number is the achievement id, so the order must match FB_ACHIEVEMENT: row 8 answers to
// kFourFoursInARow and row 54 to kFourOffTheFirstBall. Inserting or moving a row renames the ids
// after it. Extra rows fail to compile, but missing ones would be filled with null pointers, which
// GetAchievementName must not turn into a string. A space stands beside every '|' in a
// description, so the sentence still reads properly once the bars are taken out.
constexpr std::array<AchievementName, kAchievementCount> kNames{{
    {"Ace", "by scoring 5 fours in a |match"},
    {"Ace", "by scoring 5 fours in a |match"},
    {"Hero", "by scoring 10 fours in a |match"},
    {"Wiz", "by scoring 15 fours in a |match"},
    {"Storm", "by scoring 20 fours in a |match"},
    {"Maven", "by scoring 25 fours in a |match"},
    {"Trendsetter", "by scoring 50 fours in a |match"},
    {"Domination", "by scoring 100 fours in a |match"},
    {"4 in a Row", "by scoring 4 fours in a |row"},
    {"The Quatern Streak", "by scoring only fours in |an over"},
    {"Sixed Up", "by scoring 5 sixes in a |match"},
    {"Sensation", "by scoring 10 sixes in a |match"},
    {"Megastar", "by scoring 15 sixes in a |match"},
    {"Genius", "by scoring 20 sixes in a |match"},
    {"Virtuoso", "by scoring 25 sixes in a |match"},
    {"Thunder", "by scoring 50 sixes in a |match"},
    {"Supremacy", "by scoring 100 sixes in a |match"},
    {"6 in a Row", "by scoring 6 sixes in a |row"},
    {"The Sise Streak", "by scoring only sixes in |an over"},
    {"Hexed", "by scoring a six in the |first ball in match"},
    {"Nifty Fifty", "by scoring 50 runs in a |match"},
    {"Ten-Tenner", "by scoring 100 runs in a |match"},
    {"Striker", "by scoring 150 runs in a |match"},
    {"Saviour", "by scoring 200 runs in a |match"},
    {"Batwinner", "by scoring 250 runs in a |match"},
    {"Champion", "by scoring 300 runs in a |match"},
    {"Booster", "by scoring 350 runs in a |match"},
    {"Blaster", "by scoring 400 runs in a |match"},
    {"Hotfoot", "by scoring 450 runs in a |match"},
    {"Half a Grand", "by scoring 500 runs in a |match"},
    {"Chilliad", "by scoring 1000 runs in a |match"},
    {"Uninterrupted", "by scoring runs off every |ball in a match"},
    {"Lightning", "for scoring the fastest 50 |in a match"},
    {"Cannonball", "for scoring the fastest 100 |in a match"},
    {"Hattrick", "for taking three wickets in |a row in a match"},
    {"Slayer", "for taking five wickets in |a row in a match"},
    {"Assaulter", "for taking all ten wickets |in a row in a match"},
    {"One for 5", "for taking 5 wickets by a |single bowler in a match"},
    {"Jackpot", "for taking all 10 wickets by |a single bowler in a match"},
    {"Bedazzled", "for taking a wicket off the |very first ball in a match"},
    {"Ducked", "for dismissing a batsman |for zero runs in a match"},
    {"Incredible", "for dismissing four batsmen |for zero runs in a match"},
    {"Annihilation", "for dismissing all batsmen |for zero runs in a match"},
    {"Discharged", "for getting a batsman| dismissed on runout in| a match"},
    {"Dynamite", "for getting 5 batsmen| dismissed on runout in| a match"},
    {"Fast One", "for getting a batsman| dismissed on LBW in| a match"},
    {"Slicker", "for getting 5 batsmen| dismissed on LBW in| a match"},
    {"Cracker", "for getting a batsman |bowled out in a match"},
    {"Smasher", "for getting 5 batsmen |bowled out in a match"},
    {"Miser", "for bowling no extras |in an over"},
    {"Hoarder", "for bowling no extras |in a match"},
    {"Legend", "for winning a match with no |loss of wickets"},
    {"Trumpet", "for winning a match by |taking all wickets"},
    {"Redeemer", "for bowling a maiden over |in a match"},
    {"Little Joe", "by scoring a four for the |very first time"},
    {"Captain Hicks", "by scoring a six for the |very first time"},
}};

}  // namespace

// Id 0 is inside the table and gives the text of row 0, not "|", so a caller has to sort out
// kAchievementNone before asking for a name.
std::string Achievements::GetAchievementName(std::int32_t id) {
    // The negative test comes before the cast, since a negative id cast to size_t would become a
    // huge number.
    if (id < 0 || static_cast<std::size_t>(id) >= kNames.size()) {
        return "|";
    }
    // A reference is enough here because the table is constant and outlives the call.
    const AchievementName& name = kNames[static_cast<std::size_t>(id)];
    // The first operand has to be a std::string, as two char pointers cannot be added. No title
    // contains a '|', so the first one in the result ends the title: id 8 gives "4 in a Row|by
    // scoring 4 fours in a |row".
    return std::string(name.title) + "|" + name.description;
}
