/*
 * Turns one frame's touch into changes of the scorecard and into requests for the match to act on.
 * EnterScoreboard raises the flag of one sub-page, UpdateMatchStats passes each later touch to the
 * handler of the flag it finds set, and ScoreBoardPageStep must run after it in the same frame to
 * turn the result into a state request. They share no data but MatchStatistics and the common data
 * it points to. leaveScoreboard links the last two: a handler sets it once a choice or card is
 * finished with, and ScoreBoardPageStep clears it when it makes the request.
 */
#include "game/scoring/ScoreboardPage.h"

#include <array>
#include <utility>

#include "game/match/MatchState.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ScreenParts.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// The index is the 0-based over, the value a bowler's index. Each of the bowlers 0 to 4 appears
// ten times and no two neighbours are equal; an edit must keep neighbours different, because
// ComputerBowlerForOver does no check of its own.
constexpr std::array<std::int32_t, 50> FiftyOversBowlerData{0, 1, 0, 1, 0, 4, 3, 4, 3, 4, 1, 0, 1, 0, 1, 3, 2,
                                                            3, 2, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 2, 1, 2, 1,
                                                            2, 1, 4, 1, 4, 1, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0};

// A touch rectangle; both edges are inside.
struct Area {
    // Both x edges come before the y edges, and the tables below are filled in that order: {25,
    // 151, 240, 295} spans x 25 to 151 and y 240 to 295.
    std::int32_t x1, x2, y1, y2;
    [[nodiscard]] bool Contains(const ScoreboardTouch& t) const {
        return t.x >= x1 && t.x <= x2 && t.y >= y1 && t.y <= y2;
    }
};

struct PageAreas {
    Area cardA;  // "Bowling" on the batting card, "Batting" on the bowling card.
    Area cardB;  // "Continue".
    Area batsmanConfirm;
    Area userBowlerConfirm;
    Area computerBowlerConfirm;
};
// Each small area also holds the whole face its button is drawn with at rest (99 x 21 at (25, 240)
// and (340, 241)), so that a touch anywhere on a button takes it.
constexpr PageAreas kSmallAreas{{25, 151, 240, 295},
                                {340, 461, 241, 279},
                                {340, 478, 241, 279},
                                {340, 480, 241, 278},
                                {334, 480, 241, 320}};
constexpr PageAreas kLargeAreas{{27, 398, 593, 697},
                                {618, 1024, 593, 768},
                                {618, 1024, 593, 768},
                                {618, 1024, 593, 768},
                                {618, 1024, 593, 768}};

constexpr std::int32_t kSmallWidth = 480;

// The small cards draw row i from y 64 + 15 i; a touch takes the row drawn where it falls.
constexpr std::int32_t kSmallFirstRowY = 64;
constexpr std::int32_t kSmallRowPitch = 15;

// Row i of a choice: rows overlap, each reaching far below its top, so the last row that holds a
// touch is the one drawn under it.
Area Row(std::int32_t i, bool large) {
    // Row 2 starts at y 152 + 72 = 224 and reaches y 921, below the 768-pixel screen, so a touch
    // under the last row still lands in it. The x range ends at 457, left of the confirm areas at
    // 618, so touching Continue leaves the selected row alone.
    if (large) {
        return {59, 59 + 398, 152 + 36 * i, 152 + 36 * i + 697};
    }
    // 480 * 7 / 100 is 33, so the small rows cover x 33 to 184 and also stay clear of the confirm
    // areas, which start at 334.
    const std::int32_t x = kSmallWidth * 7 / 100;
    const std::int32_t y = kSmallFirstRowY + kSmallRowPitch * i;
    return {x, x + 151, y, y + 295};
}

// The last row that holds the touch and passes `allowed`, -1 for none.
template <typename Allowed>
std::int32_t RowAt(const ScoreboardTouch& touch, std::int32_t rows, Allowed allowed) {
    std::int32_t found = -1;
    // The loop must run to the end, as stopping at the first hit would give row 0 for nearly every
    // touch. On the small layout y 100 lies in rows 0, 1 and 2 (tops 64, 79, 94) and gives 2; if
    // `allowed` refuses row 2, the result is 1.
    for (std::int32_t i = 0; i < rows; ++i) {
        if (Row(i, touch.large).Contains(touch) && allowed(i)) {
            found = i;
        }
    }
    return found;
}

// With both choice flags down, UpdateMatchStats reaches no choice handler while ScoreBoardPageStep
// waits for the button's pulse. A second ConfirmBowler in that time would overwrite previousBowler
// with the bowler just chosen.
void LeaveSelection(MatchStatistics& stats) {
    stats.bowlerSelectShown = 0;
    stats.batsmanSelectShown = 0;
    stats.cardResetAll = 1;
    stats.leaveScoreboard = 1;
}

// Takes selectedRow as the bowler, or draws one when it is outside 0 to 9. The page is left even
// without common data; then no bowler is recorded.
void ConfirmBowler(MatchStatistics& stats, std::uint32_t nowMs) {
    LeaveSelection(stats);
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    // The copy has to come before currentBowler is overwritten below, and the draw compares
    // against it.
    data->previousBowler = data->currentBowler;
    std::int32_t bowler = stats.selectedRow;
    if (bowler < 0 || bowler > 9) {
        // A chance draw that steps on past the previous bowler, so that it always ends.
        bowler = static_cast<std::int32_t>(nowMs % 9U);
        // The draw covers 0 to 8. With previousBowler 8 and nowMs 1007, 1007 % 9 is 8, which
        // clashes, and (8 + 1) % 9 gives bowler 0.
        if (bowler == data->previousBowler) {
            bowler = (bowler + 1) % 9;
        }
    }
    data->currentBowler = static_cast<std::int8_t>(bowler);
}

// Exchanges two batting slots, so the chosen player takes the incoming slot and the displaced one
// waits in the other. Indexes outside the slots, or no innings, change nothing. batsmanStats stays
// with its slot.
void SwapBatsmen(MatchStatistics& stats, std::int32_t chosen, std::int32_t incoming) {
    InningData* innings = stats.currentInnings;
    if (innings == nullptr || chosen < 0 || incoming < 0 ||
        chosen >= static_cast<std::int32_t>(kBattingSlots) ||
        incoming >= static_cast<std::int32_t>(kBattingSlots)) {
        return;
    }
    const auto a = static_cast<std::size_t>(chosen);
    const auto b = static_cast<std::size_t>(incoming);
    std::swap(innings->playerNames[a], innings->playerNames[b]);
    std::swap(innings->battingOrder[a], innings->battingOrder[b]);
    // Handedness and rating are kept by slot in the player table, so they must move with the name
    // or the incoming player would bat with the other man's. A team without a table entry skips
    // this part.
    if (stats.commonData != nullptr && stats.commonData->battingTeam < kTableTeams) {
        auto& side = PlayerProperties()[stats.commonData->battingTeam];
        std::swap(side[a][kHandednessByte], side[b][kHandednessByte]);
        std::swap(side[a][kRatingByte], side[b][kRatingByte]);
    }
}

// Exactly one card flag is left set. leaveScoreboard is cleared because ScoreBoardPageStep tests
// it before the card flags and would otherwise leave the page instead of switching cards.
void ShowCard(MatchStatistics& stats, bool batting) {
    stats.battingCardShown = batting ? 1 : 0;
    stats.bowlingCardShown = batting ? 0 : 1;
    stats.leaveScoreboard = 0;
}

void LeaveCards(MatchStatistics& stats, ScoreboardActions& actions) {
    stats.leaveScoreboard = 1;
    stats.cardResetAll = 1;
    stats.battingCardShown = 0;
    stats.bowlingCardShown = 0;
    if (stats.commonData != nullptr) {
        stats.commonData->handOff.returnToPlay = 1;
    }
    actions.buttonReleased = true;
}

// A release does the work; a press just clicks and names the button to pulse. Going to the bowling
// card requests that sub-page here, while going back relies on ScoreBoardPageStep seeing
// battingCardShown set on the bowling sub-page.
void CardTouch(MatchStatistics& stats, const ScoreboardTouch& touch, const PageAreas& areas, bool battingCard,
               ScoreboardActions& actions) {
    const bool inA = areas.cardA.Contains(touch);
    const bool inB = areas.cardB.Contains(touch);
    if (touch.release && inA) {
        actions.click = true;
        ShowCard(stats, !battingCard);
        if (battingCard) {
            stats.battingCardReset = 1;
            actions.slideKind = kSlideToBowling;
            actions.requestSubPage = kBowlingCard;
        } else {
            stats.bowlingCardReset = 1;
            actions.slideKind = kSlideToBatting;
        }
    } else if (touch.release && inB) {
        actions.click = true;
        LeaveCards(stats, actions);
    } else if (touch.press && (inA || inB)) {
        actions.click = true;
        actions.pressedButton = inA ? 0 : 1;
        if (inA && !battingCard) {
            actions.requestSubPage = kBowlingCard;
        }
    }
}

// Overs the current innings has bowled; a Test's day count restarts each morning.
std::uint32_t InningsOvers(const MatchStatistics& stats) {
    return stats.currentInnings != nullptr ? stats.currentInnings->oversPlayed : 0;
}

void BowlerTouch(MatchStatistics& stats, const ScoreboardTouch& touch, const PageAreas& areas,
                 bool userSideBowls, ScoreboardActions& actions) {
    // The computer's bowler was put in selectedRow by EnterScoreboard, so touches on rows are
    // ignored here. The choice is taken by any release, by a tap on the button, or once the timer
    // has passed 2000 ms; at exactly 2000 it still waits.
    if (!userSideBowls) {
        const bool confirmTap = touch.tap && areas.computerBowlerConfirm.Contains(touch);
        if (stats.selectionTimer > kComputerChoiceMs || touch.release || confirmTap) {
            ConfirmBowler(stats, touch.nowMs);
        }
        return;
    }
    // While the user's side bowls, ConfirmBowler has not yet replaced currentBowler, so it still
    // names the bowler of the last over. The -1 used without common data matches no row and bars
    // nobody.
    const std::int32_t lastBowler = stats.commonData != nullptr ? stats.commonData->currentBowler : -1;
    const bool release = touch.release && touch.tap;
    if (touch.press || touch.drag || release) {
        // The last bowler is barred once the innings has a completed over; at its start the index
        // is left from earlier play and bars nobody. With bowler 3 barred, a touch on row 3
        // selects row 2, the nearest allowed row above.
        const std::int32_t row =
            RowAt(touch, static_cast<std::int32_t>(kBowlersPerSide),
                  [&](std::int32_t i) { return !(i == lastBowler && InningsOvers(stats) != 0); });
        if (row >= 0) {
            stats.selectedRow = row;
        }
    }
    if (areas.userBowlerConfirm.Contains(touch)) {
        if (release) {
            actions.click = true;
            ConfirmBowler(stats, touch.nowMs);
        } else if (touch.press) {
            actions.click = true;
            // The choice cards draw and pulse their Continue face as button 1.
            actions.pressedButton = kContinueButtonId;
        }
    }
}

void BatsmanTouch(MatchStatistics& stats, const ScoreboardTouch& touch, const PageAreas& areas,
                  bool userSideBowls, ScoreboardActions& actions) {
    if (userSideBowls && (stats.selectionTimer > kComputerChoiceMs || touch.release)) {
        LeaveSelection(stats);
    }
    const ICommonModuleDataBase* data = stats.commonData;
    const auto free = [&](std::int32_t i) {
        if (stats.currentInnings == nullptr || data == nullptr) {
            return false;
        }
        // This test must come first: the incoming batsman may already be striker or nonStriker,
        // and the check below would then refuse his own row.
        if (i == stats.newBatsmanId) {
            return true;
        }
        return stats.currentInnings->batsmanStats[static_cast<std::size_t>(i)].howOut == OutType::kNone &&
               i != data->striker && i != data->nonStriker;
    };
    const auto rows = static_cast<std::int32_t>(kBattingSlots);
    if (touch.press || touch.drag) {
        if (const std::int32_t row = RowAt(touch, rows, free); row >= 0) {
            stats.selectedRow = row;
        }
    } else if (touch.release && Row(0, touch.large).Contains(touch) && free(0)) {
        // The release is taken by the first row and goes no further.
        stats.selectedRow = 0;
        return;
    }
    if (!areas.batsmanConfirm.Contains(touch)) {
        return;
    }
    if (touch.release) {
        actions.click = true;
        stats.cardResetAll = 1;
        stats.leaveScoreboard = 1;
        // With newBatsmanId 4 and row 7 selected, player 7 moves into slot 4 and the old fourth
        // slot's player into 7. newBatsmanId stays 4, so code that uses that slot finds the chosen
        // player.
        if (stats.selectedRow != stats.newBatsmanId) {
            SwapBatsmen(stats, stats.selectedRow, stats.newBatsmanId);
        }
    } else if (touch.press) {
        actions.click = true;
        // The choice cards draw and pulse their Continue face as button 1.
        actions.pressedButton = kContinueButtonId;
    }
}

}  // namespace

// A negative over counts as over 0.
std::int32_t ComputerBowlerForOver(std::int32_t over) {
    const auto size = static_cast<std::int32_t>(FiftyOversBowlerData.size());
    // The rotation ends with the bowler it starts with, so past its end it goes on from its second
    // over: nobody bowls two overs running, however long the innings.
    std::int32_t index = over < 0 ? 0 : over;
    // Over 50 gives 1 + 0 % 49 = 1, so bowler 1 follows the bowler 0 of over 49. Over 98 reaches
    // index 49 and over 99 returns to index 1.
    if (index >= size) {
        index = 1 + (index - size) % (size - 1);
    }
    return FiftyOversBowlerData[static_cast<std::size_t>(index)];
}

// The flags are set by comparison, so an unknown sub-page clears all four and UpdateMatchStats
// then does nothing.
void EnterScoreboard(MatchStatistics& stats, std::int32_t subPage) {
    stats.leaveScoreboard = 0;
    stats.battingCardShown = subPage == kBattingCard ? 1 : 0;
    stats.bowlingCardShown = subPage == kBowlingCard ? 1 : 0;
    stats.batsmanSelectShown = subPage == kBatsmanChoice ? 1 : 0;
    stats.bowlerSelectShown = subPage == kBowlerChoice ? 1 : 0;
    switch (subPage) {
        case kBattingCard:
            stats.overComplete = 0;
            break;
        case kBatsmanChoice:
            stats.selectionTimer = 0;
            // Starting on the incoming batsman means that confirming without touching a row swaps
            // nobody.
            stats.selectedRow = stats.newBatsmanId;
            break;
        case kBowlerChoice:
            // oversPlayed is also the 0-based number of the over to come: after 12 overs the
            // table's index 12 gives bowler 1. When the user bowls, selectedRow keeps its earlier
            // value.
            if (stats.isUserBowling == 0) {
                const std::int32_t over = stats.currentInnings != nullptr
                                              ? static_cast<std::int32_t>(stats.currentInnings->oversPlayed)
                                              : 0;
                const std::int32_t bowler = ComputerBowlerForOver(over);
                if (stats.commonData != nullptr) {
                    stats.commonData->currentBowler = static_cast<std::int8_t>(bowler);
                }
                stats.selectedRow = bowler;
            }
            stats.selectionTimer = 0;
            stats.overComplete = 0;
            break;
        default:
            break;
    }
}

ScoreboardActions UpdateMatchStats(MatchStatistics& stats, const ScoreboardTouch& touch, bool userSideBowls) {
    ScoreboardActions actions;
    const PageAreas& areas = touch.large ? kLargeAreas : kSmallAreas;
    // One handler runs a frame, so the touch that switches cards is not also handled by the card
    // it brings up.
    if (stats.bowlingCardShown != 0) {
        CardTouch(stats, touch, areas, false, actions);
    } else if (stats.battingCardShown != 0) {
        CardTouch(stats, touch, areas, true, actions);
    } else if (stats.bowlerSelectShown != 0) {
        BowlerTouch(stats, touch, areas, userSideBowls, actions);
    } else if (stats.batsmanSelectShown != 0) {
        BatsmanTouch(stats, touch, areas, userSideBowls, actions);
    }
    return actions;
}

ScoreboardPageStep ScoreBoardPageStep(MatchStatistics& stats, const ScoreboardPageInput& input) {
    ScoreboardPageStep step;
    switch (input.subPage) {
        case kBattingCard:
        case kBowlingCard:
            if (input.buttonReleased && input.pulseDone) {
                step.resetButton = true;
            }
            // The batting card holds every request back while its button is down, so it is not
            // left in the middle of a press.
            if (input.subPage == kBattingCard && input.buttonHeld && !input.buttonReleased) {
                return step;
            }
            if (stats.leaveScoreboard != 0) {
                stats.leaveScoreboard = 0;
                step.state = input.returnState;
                // A card flag that disagrees with the sub-page is the signal to switch. Entering
                // the requested sub-page makes them agree again, which ends the requests.
                step.param = 0;
            } else if (input.subPage == kBattingCard && stats.bowlingCardShown != 0) {
                step.state = STATE_SCOREBOARD;
                step.param = kBowlingCard;
            } else if (input.subPage == kBowlingCard && stats.battingCardShown != 0) {
                step.state = STATE_SCOREBOARD;
                step.param = kBattingCard;
            }
            return step;
        case kBatsmanChoice:
        case kBowlerChoice: {
            if (stats.leaveScoreboard == 0) {
                return step;
            }
            // The user chooses the batsman while his side bats, the bowler while it bowls.
            const bool userChose =
                input.subPage == kBatsmanChoice ? !input.userSideBowls : input.userSideBowls;
            // leaveScoreboard stays set on this return, so the following frames come back here
            // until the pulse is done.
            if (userChose && !input.pulseDone) {
                step.startPulse = true;
                return step;
            }
            stats.leaveScoreboard = 0;
            if (input.subPage == kBatsmanChoice) {
                stats.batsmanSelectShown = 0;
                step.state = STATE_NEW_BATSMAN;
            } else {
                stats.bowlerSelectShown = 0;
                // Asked for just when the next delivery is requested, after ConfirmBowler has
                // settled currentBowler.
                step.bindBowler = true;
                step.state = STATE_NEXT_BALL;
            }
            return step;
        }
        default:
            return step;
    }
}
