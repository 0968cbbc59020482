// The pieces shared by the scorecards and summary screens.

#include "game/scoring/ScreenParts.h"

#include <utility>

#include "commonSrc/core/Engine.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {
// The background is stretched a pixel past the screen on each side; the translucent layer is drawn
// unscaled from its top-left art.
constexpr SpriteRect kBackgroundSource{0, 0, kSmallScreenWidth, kSmallScreenHeight};
// Two pixels more than the screen in each direction: 482 x 322 drawn from a 480 x 320 source.
constexpr int kBackgroundWidth = kSmallScreenWidth + 2;
constexpr int kBackgroundHeight = kSmallScreenHeight + 2;
constexpr SpriteRect kOverlaySource{0, 0, 1024, 630};
constexpr PixelPoint kOverlayAt{7, 15};
constexpr int kBannerWidth = 132;
constexpr int kBannerHeight = 36;
constexpr PixelPoint kContinueRest{352, 267};
constexpr int kContinueRestWidth = 79;
constexpr int kContinueRestHeight = 16;
// Close to the middle of the resting face (352 + 79 / 2, 267 + 16 / 2), so the button does not
// jump when a press switches from the resting place to scaling about this point. Change the two
// together.
constexpr PixelPoint kContinueCentre{392, 276};
constexpr PixelPoint kContinueLabel{368, 268};
constexpr PixelPoint kLargeContinueRest{784, 642};
// The middle of the 180 x 39 face at rest: 784 + 90 and 642 + 19.
constexpr PixelPoint kLargeContinueCentre{874, 661};
// The label stands where the small one does on its face, carried across and centred in its height.
constexpr PixelPoint kLargeContinueLabel{820, 652};
constexpr float kPercent = 100.0F;

// `scale` is a percentage, 100 being natural size. The corner is worked out from the unrounded
// size and truncated afterwards. At scale 50 the 180 x 39 face about (874, 661) becomes 90 x 19 at
// (829, 651).
void AddScaledFace(ScreenDrawList& list, const ButtonPressBlock& button, PixelPoint centre,
                   const SpriteRect& face) {
    const float s = button.scale / kPercent;
    const float w = static_cast<float>(face.width) * s;
    const float h = static_cast<float>(face.height) * s;
    list.Blit(ScreenImage::kButtonSheet, static_cast<int>(static_cast<float>(centre.x) - w / 2.0F),
              static_cast<int>(static_cast<float>(centre.y) - h / 2.0F), face, static_cast<int>(w),
              static_cast<int>(h));
}
}  // namespace

// The order matters: the translucent layer has to be recorded after the background to be painted
// over it.
void AddCommonBackground(ScreenDrawList& list) {
    list.Blit(ScreenImage::kBackground, 0, 0, kBackgroundSource, kBackgroundWidth, kBackgroundHeight);
    list.Blit(ScreenImage::kOverlay, kOverlayAt.x, kOverlayAt.y, kOverlaySource, kOverlaySource.width,
              kOverlaySource.height);
}

void AddCardBackground(ScreenDrawList& list, int x, bool noBackground) {
    if (!noBackground) {
        list.Blit(ScreenImage::kBackground, 0, 0, kBackgroundSource, kBackgroundWidth, kBackgroundHeight);
    }
    // Only the panel follows `x`. The background stays at the origin, so a sliding card moves
    // across a still picture.
    list.Place(ScreenImage::kCardPanel, x, 0);
}

void AddTitleBanner(ScreenDrawList& list, PixelPoint at, bool large) {
    if (!large) {
        list.Blit(ScreenImage::kButtonSheet, at.x, at.y, hud_sprites::kTitleBanner, kBannerWidth,
                  kBannerHeight);
        return;
    }
    const std::size_t first = list.size();
    const SpriteRect& banner = hud_sprites::large::kTitleBanner;
    list.Blit(ScreenImage::kButtonSheet, ToLargeX(at.x), ToLargeY(at.y), banner, banner.width, banner.height);
    // The position is already in large-layout pixels. Without the mark, ScaleToLargeLayout would
    // scale it a second time: an x of 30 becomes 64 here and would end at 136.
    list.MarkPlacedFrom(first);
}

// Must follow the widths AddTitleBanner draws, or names drift off the banner. For an x of 100 the
// small centre is 100 + 66 = 166 and the large one 213 + 121 = 334.
int BannerCentreX(PixelPoint at, bool large) {
    return large ? ToLargeX(at.x) + hud_sprites::large::kTitleBanner.width / 2 : at.x + kBannerWidth / 2;
}

void AddCardButton(ScreenDrawList& list, const ButtonPressBlock& button, std::int32_t id, PixelPoint rest,
                   PixelPoint centre, const SpriteRect& face) {
    // The block holds one selected id and one scale, so a button that is not selected ignores the
    // scale and is drawn at rest.
    if (button.selected != id) {
        list.Blit(ScreenImage::kButtonSheet, rest.x, rest.y, face, face.width, face.height);
        return;
    }
    AddScaledFace(list, button, centre, face);
}

void AddSummaryContinue(ScreenDrawList& list, const ButtonPressBlock& button, bool large,
                        bool continuePressed) {
    if (large) {
        const std::size_t first = list.size();
        const SpriteRect& face = hud_sprites::large::kContinueButtonCard;
        // `continuePressed` keeps the face on the scaled path even when the block no longer
        // selects Continue; the size then comes from whatever scale the block holds. The small
        // layout below does not look at this flag.
        if (button.selected == kContinueButtonId || continuePressed) {
            AddScaledFace(list, button, kLargeContinueCentre, face);
        } else {
            list.Blit(ScreenImage::kButtonSheet, kLargeContinueRest.x, kLargeContinueRest.y, face, face.width,
                      face.height);
        }
        // Recorded after the face so that it is painted on top. The label keeps its place and size
        // while the face pulses.
        list.Text(kLargeContinueLabel.x, kLargeContinueLabel.y, kBodyFont, "Continue");
        // Covers both the face and the label, which use large-layout coordinates already.
        list.MarkPlacedFrom(first);
        return;
    }
    if (button.selected == kContinueButtonId) {
        AddScaledFace(list, button, kContinueCentre, hud_sprites::kContinueButton);
    } else {
        list.Blit(ScreenImage::kButtonSheet, kContinueRest.x, kContinueRest.y, hud_sprites::kContinueButton,
                  kContinueRestWidth, kContinueRestHeight);
    }
    list.Text(kContinueLabel.x, kContinueLabel.y, kBodyFont, "Continue");
}

void AdvancePulseOf(ScreenServices& services, std::int32_t id) {
    const ButtonPressBlock& button = services.Button();
    // A screen can call this for each of its buttons: an id that is not selected does nothing, so
    // one press is not advanced on behalf of the other button.
    if (button.selected == id && button.pulseRunning != 0) {
        services.AdvanceButtonPulse();
    }
}

// Bubble sort on copies, with `id` swapped alongside `runs` so that each score keeps its slot; the
// innings itself is not changed. Each pass carries the lowest remaining score to the end.
std::array<std::uint8_t, 3> BestBatsmen(const InningData& innings) {
    std::array<std::uint32_t, kBattingSlots> runs{};
    std::array<std::uint8_t, kBattingSlots> id{};
    for (std::size_t i = 0; i < kBattingSlots; ++i) {
        runs[i] = innings.batsmanStats[i].runs;
        id[i] = static_cast<std::uint8_t>(i);
    }
    // Equal scores are exchanged too: the order among them is the one these passes leave.
    for (std::size_t n = kBattingSlots - 1; n >= 1; --n) {
        for (std::size_t j = 0; j < n; ++j) {
            // The `>=` decides ties: equal neighbours change places on every pass that reaches
            // them. With `>` an innings without runs would give slots 0, 1, 2 instead of 10, 9, 8.
            if (runs[j + 1] >= runs[j]) {
                std::swap(runs[j], runs[j + 1]);
                std::swap(id[j], id[j + 1]);
            }
        }
    }
    return {id[0], id[1], id[2]};
}

std::array<std::uint8_t, 3> BestBowlers(const InningData& innings) {
    std::array<std::uint32_t, kBowlersPerSide> wickets{};
    std::array<std::uint32_t, kBowlersPerSide> runs{};
    std::array<std::uint8_t, kBowlersPerSide> id{};
    for (std::size_t j = 0; j < kBowlersPerSide; ++j) {
        wickets[j] = innings.bowlerStats[j].wickets;
        runs[j] = innings.bowlerStats[j].runsConceded;
        id[j] = static_cast<std::uint8_t>(j);
    }
    // The three arrays describe the same bowler at each index and must be exchanged together.
    const auto exchange = [&](std::size_t j) {
        std::swap(wickets[j], wickets[j + 1]);
        std::swap(runs[j], runs[j + 1]);
        std::swap(id[j], id[j + 1]);
    };
    // First sort, by wickets alone. The strict comparison leaves bowlers with equal wickets in
    // index order.
    for (std::size_t n = kBowlersPerSide - 1; n >= 1; --n) {
        for (std::size_t j = 0; j < n; ++j) {
            if (wickets[j + 1] > wickets[j]) {
                exchange(j);
            }
        }
    }
    // Second sort, by runs within equal wickets. It relies on the first having put equal wickets
    // side by side, and it cannot disturb the wicket order. Bowlers 0, 1 and 2 with 3 for 40, 3
    // for 55 and 2 for 10 come out as 1, 0, 2; a tie on both figures keeps index order.
    for (std::size_t n = kBowlersPerSide - 1; n >= 1; --n) {
        for (std::size_t j = 0; j < n; ++j) {
            if (wickets[j + 1] == wickets[j] && runs[j + 1] > runs[j]) {
                exchange(j);
            }
        }
    }
    return {id[0], id[1], id[2]};
}

// `slot` is a place in the batting order, not a roster position: the fallback translates it
// through `battingOrder` before reading the roster. The returned text is borrowed from the innings
// or the table, so the caller must not free it.
const char* BatsmanName(const InningData& innings, int team, std::size_t slot) {
    if (slot >= kBattingSlots) {
        return "";
    }
    if (innings.playerNames[slot] != nullptr) {
        return innings.playerNames[slot];
    }
    // Before the walk-out names the innings (a saved match just loaded), the roster stands in.
    const std::size_t position = innings.battingOrder[slot];
    // The sign is tested before the cast, since a negative team would turn into a huge unsigned
    // index. `position` comes from stored data and is checked as well.
    if (team < 0 || static_cast<std::size_t>(team) >= kTableTeams || position >= kBattingSlots) {
        return "";
    }
    const char* name = RosterNameTable[static_cast<std::size_t>(team)][position];
    return name != nullptr ? name : "";
}

const char* TeamName(int team) {
    return team >= 0 && static_cast<std::size_t>(team) < kTableTeams
               ? TeamNameTable[static_cast<std::size_t>(team)]
               : "";
}

const char* BowlerName(int team, std::size_t bowler) {
    if (team < 0 || static_cast<std::size_t>(team) >= kTableTeams || bowler >= kBowlersPerSide) {
        return "";
    }
    const char* name = BowlerNameTable[static_cast<std::size_t>(team)][bowler];
    return name != nullptr ? name : "";
}

const char* VenueName(int stadium) {
    return stadium >= 0 && static_cast<std::size_t>(stadium) < kVenues
               ? VenueNameTable[static_cast<std::size_t>(stadium)]
               : "";
}

std::int32_t FrameMs(const ICommonModuleDataBase* data) {
    return data != nullptr && data->engine != nullptr ? data->engine->frameDeltaMs : 0;
}

const SeriesTestName& SeriesTest(std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < SeriesTestNameTable.size()
               ? SeriesTestNameTable[static_cast<std::size_t>(index)]
               : SeriesTestNameTable[0];
}

// The record stays owned by `stats`; the pointer is valid only as long as that innings record
// exists.
const InningData* InningsNumber(const MatchStatistics& stats, std::int32_t number) {
    switch (number) {
        case 1:
            return stats.innings1.get();
        case 2:
            return stats.innings2.get();
        case 3:
            return stats.innings3.get();
        case 4:
            return stats.innings4.get();
        default:
            return nullptr;
    }
}

// A missing innings and one without a run both give 0, so callers that must tell them apart have
// to test the pointer.
std::int32_t TotalOf(const InningData* innings) {
    return innings != nullptr ? static_cast<std::int32_t>(innings->totalRuns) : 0;
}

void AddTestVenue(ScreenDrawList& list, const ICommonModuleDataBase& data, int x, int y, std::uint8_t font) {
    if (data.testSeriesMode != 0) {
        // The count of games played serves as the zero-based index of the Test in progress: after
        // 2 games it picks entry 2, giving "3rd Test being played at Perth."
        const SeriesTestName& test = SeriesTest(data.testSeriesRecord.gamesPlayed);
        list.Text(x, y, font, "%s Test being played at %s.", test.ordinal, test.city);
    } else {
        list.Text(x, y, font, "Test being played at %s.", VenueName(data.stadium));
    }
}

// Run this once, after the small screen is recorded: scaled steps are not marked as placed, so a
// second run would scale them again. Integer arithmetic truncates, so (368, 268) becomes (785,
// 643).
void ScaleToLargeLayout(ScreenDrawList& list) {
    constexpr int kLargeWidth = 1024;
    constexpr int kLargeHeight = 768;
    const auto x = [](int v) { return v * kLargeWidth / kSmallScreenWidth; };
    const auto y = [](int v) { return v * kLargeHeight / kSmallScreenHeight; };
    for (ScreenOp& op : list.Steps()) {
        if (op.placed) {
            continue;
        }
        if (op.kind == ScreenOp::Kind::kBlit && op.image == ScreenImage::kBackground) {
            op.x = 0;
            op.y = 0;
            op.source = SpriteRect{0, 0, kLargeWidth, kLargeHeight};
            op.w = kLargeWidth;
            op.h = kLargeHeight + 1;
            continue;
        }
        // Only the position changes; the layer keeps its source and drawn size, which `continue`
        // protects from the scaling below.
        if (op.kind == ScreenOp::Kind::kBlit && op.image == ScreenImage::kOverlay) {
            op.x = 43;
            op.y = 111;
            continue;
        }
        if (op.kind == ScreenOp::Kind::kBlit && op.image == ScreenImage::kButtonSheet) {
            // Small cuts are recognised by comparing rectangles, so a part recorded with a
            // different source keeps it. Only the source is replaced here; the drawn size still
            // comes from the small one, so a 132 x 36 banner is drawn 281 x 86.
            if (op.source == hud_sprites::kTitleBanner) {
                op.source = hud_sprites::large::kTitleBanner;
            } else if (op.source == hud_sprites::kContinueButton) {
                op.source = hud_sprites::large::kContinueButtonCard;
            } else if (op.source == hud_sprites::kRowMark) {
                op.source = hud_sprites::large::kRowBar;
            }
        }
        op.x = x(op.x);
        op.y = y(op.y);
        // For a blit these are sizes and for a box the far corner, and the same scaling suits
        // both. Text, flags and whole images only move, as their steps carry no drawn size.
        if (op.kind == ScreenOp::Kind::kBlit || op.kind == ScreenOp::Kind::kBox) {
            op.w = x(op.w);
            op.h = y(op.h);
        }
    }
}
