// Team flags, the Skip, Continue and Next buttons and the plain box of the match screens.

#include <array>

#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ImageManager.h"
#include "game/shell/TeamId.h"

namespace {

// A rectangle of a screen image: x, y, width, height.
struct Source {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The flag atlas: cells of the small layout, 7 a row; of the large one, 4 a row.
constexpr int kSmallFlagPitch = 73;
// Together with the two entries of kSmallFlagRowY this gives room for 14 teams; more teams need
// another row there.
constexpr int kSmallFlagsPerRow = 7;
constexpr int kSmallFlagWidth = 72;
constexpr int kSmallFlagHeight = 71;
// A table, since the rows lie 72 apart while the columns lie 73 apart.
constexpr std::array<int, 2> kSmallFlagRowY{1, 73};
constexpr int kSmallReducedWidth = 36;
constexpr int kSmallReducedHeight = 35;
constexpr int kLargeFlagPitch = 119;
constexpr int kLargeFlagsPerRow = 4;
constexpr int kLargeFlagWidth = 119;
constexpr int kLargeFlagHeight = 118;
constexpr int kLargeReduced = 59;
// The mode that draws a flag at full size; RenderFlags draws it reduced for any other value.
constexpr int kFullSize = 1;

// The large layout toss screen's right-hand flag, by team.
constexpr std::array<int, kTeamCount> kRightFlagX{705, 696, 716, 716, 733, 719, 729,
                                                  692, 691, 708, 681, 708, 695, 706};

// The Skip button, normal and in its other state, and where its middle lies from (x, y).
constexpr Source kSkipSmall{431, 263, 78, 38};
// Wider and lower than the normal picture, but RenderSkipButton fits it into the normal picture's
// size.
constexpr Source kSkipSmallAlternate{328, 47, 134, 31};
constexpr Source kSkipLarge{193, 287, 141, 70};
constexpr Source kSkipLargeAlternate{95, 224, 242, 57};
// At full scale the small button reaches left of and above the point passed in: its left edge is x
// + 14 - 39, or x - 25, and its top is y + 8 - 19, or y - 11. The large offsets are half the
// picture's size, so there the point is close to the top left corner.
constexpr int kSkipSmallMiddleX = 14;
constexpr int kSkipSmallMiddleY = 8;
constexpr int kSkipLargeMiddleX = 71;
constexpr int kSkipLargeMiddleY = 35;
constexpr float kPercent = 100.0F;

constexpr Source kContinueButton{396, 198, 182, 39};
// The same rectangle of the button sheet as kSkipLarge, so a change to that picture shows on both
// buttons.
constexpr Source kNextButton{193, 287, 141, 70};

}  // namespace

// Takes two opposite corners and turns them into a position and a size: (10, 20) and (110, 60)
// give a box 100 wide and 40 high. The second corner must lie to the right of and below the first,
// or the size goes negative.
void CGamePlayModule::Drawbox(int x1, int y1, int x2, int y2) {
    if (boxQuad == nullptr) {
        return;
    }
    boxQuad->Render2D(x1, y1, x2 - x1, y2 - y1);
}

void CGamePlayModule::RenderFlags(int x, int y, int team, int mode) {
    // The team check also keeps the row index within kSmallFlagRowY further down.
    if (!IsTeamId(team) || commonData == nullptr || commonData->imageManager == nullptr) {
        return;
    }
    C2DImage* atlas = commonData->imageManager->GetImageAt(flagAtlasImageId);
    if (atlas == nullptr) {
        return;
    }
    if (LargeLayout()) {
        const int size = mode == kFullSize ? kLargeFlagWidth : kLargeReduced;
        const int height = mode == kFullSize ? kLargeFlagHeight : kLargeReduced;
        // Cells are numbered along the rows. Team 9 is in column 1 of row 2, so its picture starts
        // at (119, 238).
        atlas->RenderScale(x, y, kLargeFlagPitch * (team % kLargeFlagsPerRow),
                           kLargeFlagPitch * (team / kLargeFlagsPerRow), kLargeFlagWidth, kLargeFlagHeight,
                           size, height);
        return;
    }
    const int column = team % kSmallFlagsPerRow;
    const int row = team / kSmallFlagsPerRow;
    const int width = mode == kFullSize ? kSmallFlagWidth : kSmallReducedWidth;
    const int height = mode == kFullSize ? kSmallFlagHeight : kSmallReducedHeight;
    // Here team 9 is in column 2 of row 1, and its picture starts at (147, 73).
    atlas->RenderScale(x, y, 1 + kSmallFlagPitch * column, kSmallFlagRowY[static_cast<std::size_t>(row)],
                       kSmallFlagWidth, kSmallFlagHeight, width, height);
}

int CGamePlayModule::GetXForRightFlag(int team) {
    const auto index = TeamIndex(team);
    // An unknown team gives 0, the left edge, rather than reading outside the table.
    return index.has_value() ? kRightFlagX[*index] : 0;
}

void CGamePlayModule::RenderSkipButton(int x, int y) {
    // Runs before button.scale is read, so that a change of scale made by the animation shows in
    // the same frame.
    if (button.pressed != 0) {
        RenderButtonAnimation();
    }
    if (commonData == nullptr || commonData->imageManager == nullptr) {
        return;
    }
    C2DImage* sheet = commonData->imageManager->GetImageAt(buttonSheetImageId);
    if (sheet == nullptr) {
        return;
    }
    const float s = button.scale / kPercent;
    const bool alternate = commonData->skipButtonState != 0;
    const bool large = LargeLayout();
    const Source& source = large ? (alternate ? kSkipLargeAlternate : kSkipLarge)
                                 : (alternate ? kSkipSmallAlternate : kSkipSmall);
    // The size comes from the normal picture in either state, so the button does not jump in size
    // when the state changes.
    const Source& sized = large ? kSkipLarge : kSkipSmall;
    const auto w = static_cast<int>(static_cast<float>(sized.width) * s);
    const auto h = static_cast<int>(static_cast<float>(sized.height) * s);
    const int middleX = large ? kSkipLargeMiddleX : kSkipSmallMiddleX;
    const int middleY = large ? kSkipLargeMiddleY : kSkipSmallMiddleY;
    // Half the scaled size is taken off the middle, so the button shrinks and grows about a fixed
    // point. For the small button at scale 50, w is 39 and h is 19, and the corner is at (x - 5, y
    // - 1).
    sheet->RenderScale(x + middleX - w / 2, y + middleY - h / 2, source.x, source.y, source.width,
                       source.height, w, h);
}

// Unlike the Skip button this ignores button.scale and the layout: the picture is drawn at its own
// size, and nothing is drawn while the sheet is not available.
void CGamePlayModule::RenderContinueButton(int x, int y) {
    C2DImage* sheet = commonData != nullptr && commonData->imageManager != nullptr
                          ? commonData->imageManager->GetImageAt(buttonSheetImageId)
                          : nullptr;
    if (sheet != nullptr) {
        sheet->Render(x, y, kContinueButton.x, kContinueButton.y, kContinueButton.width,
                      kContinueButton.height);
    }
}

void CGamePlayModule::RenderNextButton(int x, int y) {
    C2DImage* sheet = commonData != nullptr && commonData->imageManager != nullptr
                          ? commonData->imageManager->GetImageAt(buttonSheetImageId)
                          : nullptr;
    if (sheet != nullptr) {
        sheet->Render(x, y, kNextButton.x, kNextButton.y, kNextButton.width, kNextButton.height);
    }
}
