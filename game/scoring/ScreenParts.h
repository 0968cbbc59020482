#pragma once
// The pieces that the scorecards and summary screens share: their backgrounds, title banners,
// button faces and the choice of an innings' best batsmen and bowlers.

#include <array>
#include <cstdint>

#include "game/scoring/ScreenDrawList.h"

class ICommonModuleDataBase;
class MatchStatistics;
struct ButtonPressBlock;
struct InningData;

/// The small layout's screen, and a percentage of its width or height as `GetX` and `GetY` give
/// it there (truncated).
inline constexpr int kSmallScreenWidth = 480;
inline constexpr int kSmallScreenHeight = 320;
[[nodiscard]] constexpr int SmallX(int percent) { return kSmallScreenWidth * percent / 100; }
[[nodiscard]] constexpr int SmallY(int percent) { return kSmallScreenHeight * percent / 100; }

/// The flag mode that draws a team's reduced flag.
inline constexpr int kReducedFlag = 0x8000;
/// The ids of a screen's two buttons in the button-press block: the left card button and Continue.
inline constexpr std::int32_t kLeftButtonId = 0;
inline constexpr std::int32_t kContinueButtonId = 1;

struct PixelPoint {
    int x = 0;
    int y = 0;
};

/// The full-screen background of the cards and summaries, then the translucent layer
/// (`MatchStatistics::RenderCommonBG`, small layout).
void AddCommonBackground(ScreenDrawList& list);
/// The card panel at `x` over the full-screen background, unless `noBackground`
/// (`MatchStatistics::RenderScoreBoardBG`, small layout).
void AddCardBackground(ScreenDrawList& list, int x, bool noBackground);
/// The large layout's screen (1024 x 768), and where a small layout's pixel lies on it for a place
/// that a large screen does not give on its own.
inline constexpr int kLargeScreenWidth = 1024;
inline constexpr int kLargeScreenHeight = 768;
[[nodiscard]] constexpr int ToLargeX(int smallX) { return smallX * kLargeScreenWidth / kSmallScreenWidth; }
[[nodiscard]] constexpr int ToLargeY(int smallY) { return smallY * kLargeScreenHeight / kSmallScreenHeight; }

/// A title banner with its top-left corner at `at`, drawn 132 x 36; in the large layout the large
/// cut, 243 x 57, at the small place carried across.
void AddTitleBanner(ScreenDrawList& list, PixelPoint at, bool large = false);
/// The centre of the banner drawn for `at`: where the sides' names are centred in each layout.
[[nodiscard]] int BannerCentreX(PixelPoint at, bool large);
/// A card's button face: at natural size at `rest`, or, while it is the pressed button, scaled by
/// the pulse about `centre` (sizes truncated).
void AddCardButton(ScreenDrawList& list, const ButtonPressBlock& button, std::int32_t id, PixelPoint rest,
                   PixelPoint centre, const SpriteRect& face);
/// The summary screens' Continue: the face (79 x 16 at rest, scaled about (392, 276) while pressed)
/// and its label. In the large layout the large face, 180 x 39 at rest at (784, 642) and scaled about
/// (874, 661) while pressed or while `continuePressed` is still set.
void AddSummaryContinue(ScreenDrawList& list, const ButtonPressBlock& button, bool large = false,
                        bool continuePressed = false);

/// Carries a small-layout screen across to the large layout (1024 x 768) where a screen's large
/// twin has no places of its own: every position and drawn size is scaled, the background and the
/// translucent layer take the large layout's places and the button sheet's parts their large cuts.
/// Steps already at the large layout's own places (`ScreenOp::placed`) stay as they are.
void ScaleToLargeLayout(ScreenDrawList& list);

/// Advances the press pulse when button `id` is pressed and its pulse runs, as a button does before
/// it draws its face.
void AdvancePulseOf(ScreenServices& services, std::int32_t id);

/// The batting slots of the three best batsmen of an innings: most runs first; among equal scores
/// the order that the exchange on equality leaves (with nobody scoring: slots 10, 9, 8).
[[nodiscard]] std::array<std::uint8_t, 3> BestBatsmen(const InningData& innings);
/// The bowler indexes of the three best bowlers of an innings (indexes 0 to 9): most wickets first,
/// and among equal wickets the one who conceded more runs first.
[[nodiscard]] std::array<std::uint8_t, 3> BestBowlers(const InningData& innings);

/// A display name that is never null: the innings' name for the slot, else the roster name of the
/// side's player in that batting position, else an empty text.
[[nodiscard]] const char* BatsmanName(const InningData& innings, int team, std::size_t slot);
/// A side's display name, or an empty text for an id that is no team.
[[nodiscard]] const char* TeamName(int team);
/// A side's bowler's name, or an empty text.
[[nodiscard]] const char* BowlerName(int team, std::size_t bowler);
/// A venue's name, or an empty text.
[[nodiscard]] const char* VenueName(int stadium);
/// The five Tests of the series between Australia and England: the ordinal and the city of each.
struct SeriesTestName {
    const char* ordinal;
    const char* city;
};
inline constexpr std::array<SeriesTestName, 5> SeriesTestNameTable{
    {{"1st", "Brisbane"}, {"2nd", "Adelaide"}, {"3rd", "Perth"}, {"4th", "Melbourne"}, {"5th", "Sydney"}}};
/// The entry of Test `index` (0 to 4); the first for an index outside the series.
[[nodiscard]] const SeriesTestName& SeriesTest(std::int32_t index);

/// An innings record by its number, 1 to 4; null for another number or a missing record.
[[nodiscard]] const InningData* InningsNumber(const MatchStatistics& stats, std::int32_t number);
/// An innings' total, 0 for a missing record.
[[nodiscard]] std::int32_t TotalOf(const InningData* innings);

/// The venue line of a Test: in the series "<ordinal> Test being played at <city>." for the Test in
/// progress, else "Test being played at <venue>.".
void AddTestVenue(ScreenDrawList& list, const ICommonModuleDataBase& data, int x, int y, std::uint8_t font);

/// The frame time of the engine, 0 without one.
[[nodiscard]] std::int32_t FrameMs(const ICommonModuleDataBase* data);
