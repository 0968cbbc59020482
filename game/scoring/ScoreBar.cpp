// The in-play score bar and the backgrounds of the scorecards.

#include <array>
#include <cstdarg>
#include <cstdio>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScoreBarPanel.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/ImageManager.h"
#include "game/shell/TeamId.h"

namespace {

// The values index `stats.imageIds`, so they must follow the order of the ids there.
enum ScoreImage : std::size_t { kFullBackground = 0, kCardPanel = 1, kBarPanel = 2 };
constexpr unsigned char kBodyFont = 1;
constexpr unsigned char kHeadingFont = 3;
constexpr unsigned int kLargeLayoutId = 0;

struct Point {
    int x;
    int y;
};
// `x`, `y` is the place on screen, `sx` to `sh` the rectangle taken from the image, and `w`, `h`
// the size it is drawn at; the image is stretched where the two sizes differ.
struct Blit {
    int x, y, sx, sy, sw, sh, w, h;
};

// Where each part of the bar goes and how its lines read, in one layout.
struct ScoreBarLayout {
    Blit bar;
    Point panel;  // The panel's source rectangle follows the bar's: (79, 257), 97 wide.
    Point score;
    Point overs;
    Point points;
    Point pointsTotal;
    Point pointsOvers;
    Point day;
    Point inning;
    Point clock;
    Point clockShifted;
    Point target;
    Point statusLabel;
    Point statusRuns;
    // The fourth innings' target has two places, picked by whether the user's side batted first.
    Point fourthTargetUserFirst;
    Point fourthTargetOpponentFirst;
    // The blanks between a line's label and its figures.
    int scoreGap;
    // Each gap is the width handed to "%*s" with an empty string, which prints that many blanks.
    int oversGap;
    int pointsOversGap;
    int pointsGap;
    int pointsTotalGap;
};

// Filled by position, so the values must keep the order of the fields; two swapped points would
// still compile.
constexpr ScoreBarLayout kSmall{
    {370, 1, 389, 2, 115, 41, 115, 41},
    {376, 38},
    {386, 7},
    {384, 24},
    {385, 50},
    {385, 7},
    {385, 24},
    {384, 44},
    {388, 55},
    {421, 49},
    {413, 49},
    {386, 51},
    {385, 44},
    {393, 56},
    {384, 48},
    {384, 48},
    6,
    6,
    7,
    5,
    6,
};

// The large screen is 1024 x 768; positions without one of their own keep their place on it.
constexpr Point Large(Point p) { return {p.x * 1024 / 480, p.y * 768 / 320}; }

// Points taken from `kSmall` move with it when it changes; the status and fourth-target places and
// the gaps are this layout's own. Scaling truncates: the bar's corner (370, 1) becomes (789, 2),
// and its 115 x 41 becomes 245 x 98.
constexpr ScoreBarLayout kLarge{
    {Large({370, 1}).x, Large({370, 1}).y, 389, 2, 115, 41, 115 * 1024 / 480, 41 * 768 / 320},
    Large(kSmall.panel),
    Large(kSmall.score),
    Large(kSmall.overs),
    Large(kSmall.points),
    Large(kSmall.pointsTotal),
    Large(kSmall.pointsOvers),
    Large(kSmall.day),
    Large(kSmall.inning),
    Large(kSmall.clock),
    Large(kSmall.clockShifted),
    Large(kSmall.target),
    {842, 71},
    {842, 96},
    {836, 81},
    {842, 71},
    3,
    2,
    4,
    4,
    4,
};

constexpr Point kPanelSource{79, 257};
constexpr int kPanelWidth = 97;

struct BackgroundLayout {
    Blit background;
    Blit translucent;
};
// The small background is stretched two pixels past the 480 x 320 it is taken from; the
// translucent image keeps its own size in both layouts and only its corner differs.
constexpr BackgroundLayout kSmallBackground{{0, 0, 0, 0, 480, 320, 482, 322},
                                            {7, 15, 0, 0, 1024, 630, 1024, 630}};
constexpr BackgroundLayout kLargeBackground{{0, 0, 0, 0, 1024, 768, 1024, 769},
                                            {43, 111, 0, 0, 1024, 630, 1024, 630}};

// A null image is skipped, so the other parts of the screen still draw.
void Draw(C2DImage* image, const Blit& b) {
    if (image != nullptr) {
        image->RenderScale(b.x, b.y, b.sx, b.sy, b.sw, b.sh, b.w, b.h);
    }
}

// Gives null without common data or an image manager, which Draw accepts; callers that use the
// image directly must check for it.
C2DImage* Image(const MatchStatistics& stats, ScoreImage which) {
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || data->imageManager == nullptr) {
        return nullptr;
    }
    return data->imageManager->GetImageAt(stats.imageIds[which]);
}

// Without common data or an engine the answer is false, and the small layout is used.
bool LargeLayout(const ICommonModuleDataBase* data) {
    return data != nullptr && data->engine != nullptr && data->engine->GetDeviceId() == kLargeLayoutId;
}

bool UserBattedFirst(const ICommonModuleDataBase* data) {
    return data != nullptr && data->game != nullptr && data->game->userBattedFirst != 0;
}

const ScoreBarLayout& LayoutOf(bool large) { return large ? kLarge : kSmall; }

// Lines are added to a frame of the bar in drawing order.
[[gnu::format(printf, 4, 5)]] void Add(ScoreBarFrame& frame, Point at, std::uint8_t font, const char* format,
                                       ...) {
    // A full frame drops further lines silently, so a new line needs room in `ScoreBarFrame`. The
    // later vsnprintf cuts a text that is too long for its line and still ends it with a null.
    if (frame.count >= frame.lines.size()) {
        return;
    }
    ScoreBarLine& line = frame.lines[frame.count++];
    line.x = at.x;
    line.y = at.y;
    line.font = font;
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(line.text.data(), line.text.size(), format, values);
    va_end(values);
}

// Adds nothing in an innings that has no status, such as the first. Level scores read "Lead" and
// 0.
void AddStatus(ScoreBarFrame& frame, const MatchStatistics& stats, const ScoreBarLayout& layout) {
    if (const auto status = CurrentStatus(stats)) {
        Add(frame, layout.statusLabel, kBodyFont, "%s", status->lead ? "Lead" : "Trail");
        Add(frame, layout.statusRuns, kBodyFont, "%d", status->runs);
    }
}

// Adds nothing outside the fourth innings.
void AddFourthTarget(ScoreBarFrame& frame, const MatchStatistics& stats, const ScoreBarLayout& layout) {
    if (const auto target = FourthInningsTarget(stats)) {
        if (UserBattedFirst(stats.commonData)) {
            Add(frame, layout.fourthTargetUserFirst, kBodyFont, "Target  %d", *target);
        } else {
            Add(frame, layout.fourthTargetOpponentFirst, kBodyFont, "Target %d", *target);
        }
    }
}

// Fills the lines that stand on the opened panel. What they show depends on the innings and the
// ball of the over, so the content changes from ball to ball; the caller decides whether the panel
// is open far enough to carry them.
void AddPanel(ScoreBarFrame& frame, MatchStatistics& stats, const ScoreBarLayout& layout) {
    const auto clock = [&](Point at) { Add(frame, at, kBodyFont, "%s", stats.GetExactTime()); };
    switch (ScorePanelContent(stats.IsTest(), stats.currentInning, stats.ballsBowled)) {
        case PanelContent::kNothing:
            break;
        case PanelContent::kDay:
            Add(frame, layout.day, kBodyFont, "DAY-%d", stats.testMatchStats.currentDay);
            Add(frame, layout.inning, kBodyFont, "IN-%d", stats.currentInning);
            clock(layout.clock);
            break;
        case PanelContent::kStatus:
            AddStatus(frame, stats, layout);
            clock(layout.clock);
            break;
        // Same lines as the case above, with the clock eight small-layout pixels further left.
        case PanelContent::kStatusShifted:
            AddStatus(frame, stats, layout);
            clock(layout.clockShifted);
            break;
        case PanelContent::kTarget:
            Add(frame, layout.target, kBodyFont, "Tar.    %d", stats.targetScore);
            break;
        case PanelContent::kFourthTarget:
            AddFourthTarget(frame, stats, layout);
            break;
    }
}

// Draws in the order the lines were added. Fonts come from the common data, so without it nothing
// is drawn.
void DrawLines(const MatchStatistics& stats, const ScoreBarFrame& frame) {
    if (stats.commonData == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < frame.count; ++i) {
        const ScoreBarLine& line = frame.lines[i];
        CFont::DrawText(stats.commonData->GetFont(line.font), line.text.data(), line.x, line.y, false);
    }
}

// The order is the layering: bar, then panel, then text on top. Composing also moves the panel's
// slide forward, so this should run once per displayed frame.
void DrawScoreBar(MatchStatistics& stats, bool large) {
    const ScoreBarLayout& layout = LayoutOf(large);
    C2DImage* barImage = Image(stats, kBarPanel);
    Draw(barImage, layout.bar);
    const ScoreBarFrame frame = ComposeScoreBar(stats, large);
    // A slide of 0 gives a height of -1, and the panel is left out.
    if (frame.panelHeight >= 0) {
        // The source height equals the drawn height, so the panel is uncovered from its top edge
        // down instead of being stretched as it opens.
        Draw(barImage, {layout.panel.x, layout.panel.y, kPanelSource.x, kPanelSource.y, kPanelWidth,
                        frame.panelHeight, kPanelWidth, frame.panelHeight});
    }
    DrawLines(stats, frame);
}

}  // namespace

// More than a read of the score: each call adds the frame time to `barTimer` and advances the
// panel by one step, so calling it twice in a frame would double the panel's speed.
ScoreBarFrame ComposeScoreBar(MatchStatistics& stats, bool large) {
    const ScoreBarLayout& layout = LayoutOf(large);
    ICommonModuleDataBase* data = stats.commonData;
    ScoreBarFrame frame;
    if (data != nullptr && data->engine != nullptr) {
        stats.barTimer += data->engine->frameDeltaMs;
    }
    // Must run before the height and `barInfoShown` are read below, so that the frame shows this
    // step's state.
    AdvanceScorePanel(stats, data != nullptr && data->isLimitedOversMatch != 0);
    if ((data != nullptr && data->testMatch != 0) || stats.inningsOver != 0) {
        frame.panelHeight = stats.barSlide - 1;
    }
    const char* team = ShortTeamName(data != nullptr ? data->battingTeam : -1);
    const int overs =
        stats.currentInnings != nullptr ? static_cast<int>(stats.currentInnings->oversPlayed) : 0;
    // In the first innings of a power play the points bar replaces everything else: the early
    // return skips the panel's lines and the ordinary score and overs.
    if (data != nullptr && data->powerPlayMode != 0 && stats.currentInning == 1) {
        if (stats.barInfoShown != 0) {
            // Only a positive value needs its sign added; a negative one prints its own and 0 has
            // none. In the small layout, with its gap of 5, 600 reads "Pts     +600".
            Add(frame, layout.points, kBodyFont, "Pts%*s%s%d", layout.pointsGap, "",
                stats.ballPoints > 0 ? "+" : "", stats.ballPoints);
        }
        const std::int32_t total = stats.innings1 != nullptr ? PowerPlayTotal(*stats.innings1) : 0;
        Add(frame, layout.pointsTotal, kHeadingFont, "%s%*s%d", team, layout.pointsTotalGap, "", total);
        Add(frame, layout.pointsOvers, kBodyFont, "Ovr.%*s%d.%d", layout.pointsOversGap, "", overs,
            stats.ballsBowled);
        return frame;
    }
    // Set by AdvanceScorePanel once the slide has reached its open position, so no text appears
    // over a half-open panel.
    if (stats.barInfoShown != 0) {
        AddPanel(frame, stats, layout);
    }
    Add(frame, layout.score, kBodyFont, "%s%*s%d/%d", team, layout.scoreGap, "", stats.teamScore,
        stats.numWicketDown);
    Add(frame, layout.overs, kBodyFont, "OVR%*s%d.%d", layout.oversGap, "", overs, stats.ballsBowled);
    return frame;
}

void MatchStatistics::RenderScoreBoard() {
    if (LargeLayout(commonData)) {
        RenderScoreBoardIpad();
    } else {
        RenderScoreBoardIphone();
    }
}

void MatchStatistics::RenderScoreBoardIphone() { DrawScoreBar(*this, false); }

void MatchStatistics::RenderScoreBoardIpad() { DrawScoreBar(*this, true); }

// Draws the lead or trail lines alone, from a frame of its own, without the bar and without
// advancing the panel.
void MatchStatistics::RenderCurrentStatus() {
    ScoreBarFrame frame;
    AddStatus(frame, *this, LayoutOf(LargeLayout(commonData)));
    DrawLines(*this, frame);
}

// Likewise draws only the target, and nothing outside the fourth innings.
void MatchStatistics::RenderCurrentTargetRun() {
    ScoreBarFrame frame;
    AddFourthTarget(frame, *this, LayoutOf(LargeLayout(commonData)));
    DrawLines(*this, frame);
}

// The background goes first so that the translucent image lies over it.
void MatchStatistics::RenderCommonBG() {
    const BackgroundLayout& layout = LargeLayout(commonData) ? kLargeBackground : kSmallBackground;
    Draw(Image(*this, kFullBackground), layout.background);
    if (commonData != nullptr && commonData->game != nullptr) {
        Draw(commonData->game->overlayImage.get(), layout.translucent);
    }
}

// `x` moves the card panel in both layouts, but the background follows it only in the large one;
// in the small one it stays at 0. The blit is copied because the layouts are constants.
void MatchStatistics::RenderScoreBoardBG(int x, bool noBackground) {
    const bool large = LargeLayout(commonData);
    if (!noBackground) {
        Blit background = large ? kLargeBackground.background : kSmallBackground.background;
        if (large) {
            background.x = x;
        }
        Draw(Image(*this, kFullBackground), background);
    }
    if (C2DImage* panel = Image(*this, kCardPanel)) {
        panel->Render(x, 0);
    }
}
