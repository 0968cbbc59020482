// How a carousel draws itself: a row's backdrop, its flags scaled by their distance from the middle
// and the middle team's name; a column's buttons with their captions.

#include <array>
#include <cstdint>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/widgets/Carousel.h"
#include "game/menus/widgets/CarouselItems.h"
#include "game/menus/widgets/CarouselMotion.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameFont.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutSmall = 1;
constexpr unsigned kLayoutHighDensity = 2;

/// The only-selected flag draws its item at 125 %; a cup opponent row draws the user's flag at
/// s / 80 of the item size.
constexpr std::int32_t kSelectedPercent = 125;
constexpr std::int32_t kPercent = 100;
constexpr std::int32_t kCupFlagDivisor = 80;
/// A column's caption sits 8 px below the top of its button and 5 px left of the middle.
constexpr std::int32_t kColumnCaptionDown = 8;
constexpr std::int32_t kColumnCaptionLeft = 5;

/// Where the large layout puts the five panel pieces, from the backdrop's top-left corner, in the
/// order of `menu_sprites::large::kCarouselPanels`.
constexpr std::array<std::array<std::int32_t, 2>, 5> kPanelOffsets{{
    {0, -12},
    {0, 218},
    {-12, 0},
    {297, 0},
    {27, 226},
}};
/// A 960-wide screen moves the large layout's panels left by half its shortfall from 1024.
constexpr std::int32_t kLargeLayoutWidth = 1024;
constexpr std::int32_t kNarrowLargeWidth = 960;

}  // namespace

/// What differs between the layouts' drawing of a row.
struct CarouselDrawPlaces {
    SpriteRect backdrop;
    std::int32_t backdropWidth = 0;  ///< Drawn size of the backdrop.
    std::int32_t backdropHeight = 0;
    std::int32_t captionBelow = 0;  ///< The middle team's name sits this far below its flag's centre.
    bool panels = false;            ///< The large layout's panel pieces frame the backdrop.
};

namespace {

constexpr CarouselDrawPlaces kSmallPlaces{menu_sprites::kCarouselFrame, 158, 119, 35, false};
constexpr CarouselDrawPlaces kHighDensityPlaces{menu_sprites::high_density::kCarouselFrame, 158, 119, 35,
                                                false};
constexpr CarouselDrawPlaces kLargePlaces{menu_sprites::large::kCarouselFrame, 297, 218, 50, true};

const CarouselDrawPlaces& PlacesFor(unsigned layout) {
    if (layout == kLayoutLarge) {
        return kLargePlaces;
    }
    return layout == kLayoutHighDensity ? kHighDensityPlaces : kSmallPlaces;
}

}  // namespace

void CFrames::UpdateFramesRendering(std::int32_t drawOffsetX, bool onlySelected, std::int32_t index) {
    state_.excludedIndex = index;
    const unsigned layout = engine_ != nullptr ? engine_->GetDeviceId() : kLayoutSmall;
    if (layout != kLayoutLarge && layout != kLayoutHighDensity) {
        UpdateFramesRenderingIphone(drawOffsetX, onlySelected, index);
        return;
    }
    Draw(PlacesFor(layout), drawOffsetX, onlySelected, index);
}

void CFrames::UpdateFramesRenderingIphone(std::int32_t drawOffsetX, bool onlySelected, std::int32_t index) {
    Draw(PlacesFor(kLayoutSmall), drawOffsetX, onlySelected, index);
}

void CFrames::Draw(const CarouselDrawPlaces& places, std::int32_t drawOffsetX, bool onlySelected,
                   std::int32_t index) {
    drawOffsetX_ = drawOffsetX;
    state_.excludedIndex = index;
    if (frameQuad_ == nullptr) {
        return;
    }
    if (geometry_.vertical) {
        DrawColumn();
    } else {
        DrawRow(places, onlySelected, index);
    }
}

void CFrames::DrawRow(const CarouselDrawPlaces& places, bool onlySelected, std::int32_t index) {
    const SpriteRect& back = places.backdrop;
    frameQuad_->SetSubImage(back.x * kFixedOne, back.y * kFixedOne, back.Right() * kFixedOne,
                            back.Bottom() * kFixedOne);
    frameQuad_->Render2D(FromWhole(framePos_[0] + drawOffsetX_), FromWhole(framePos_[1]),
                         FromWhole(places.backdropWidth), FromWhole(places.backdropHeight));
    if (places.panels && largeFrameQuad_ != nullptr) {
        const std::int32_t screenWidth =
            engine_->renderer != nullptr ? engine_->renderer->GetScreenWidth() : 0;
        const std::int32_t shift =
            screenWidth == kNarrowLargeWidth ? (kNarrowLargeWidth - kLargeLayoutWidth) / 2 : 0;
        for (std::size_t p = 0; p < kPanelOffsets.size(); ++p) {
            const SpriteRect& piece = menu_sprites::large::kCarouselPanels[p];
            largeFrameQuad_->SetSubImage(piece.x * kFixedOne, piece.y * kFixedOne, piece.Right() * kFixedOne,
                                         piece.Bottom() * kFixedOne);
            largeFrameQuad_->Render2D(FromWhole(framePos_[0] + kPanelOffsets[p][0] + shift + drawOffsetX_),
                                      FromWhole(framePos_[1] + kPanelOffsets[p][1]), FromWhole(piece.width),
                                      FromWhole(piece.height));
        }
    }

    const bool cupOpponents = commonData_ != nullptr && commonData_->cupMode != 0 &&
                              geometry_.selectorType == kSelectorOpponentTeam;
    const std::int32_t middle = carousel::FindMiddleItem(state_, geometry_);
    for (std::int32_t i = 0; i < state_.Count(); ++i) {
        const Vector3 position = state_.positions[static_cast<std::size_t>(i)];
        if (!carousel::DrawnAt(geometry_, position)) {
            continue;
        }
        carousel::RunSelectionTest(state_, geometry_, i);
        const std::int32_t scale = carousel::ScalePercent(geometry_, position.x);
        if (cupOpponents) {
            // The cup's opponent row shows the user's own flag in its middle and nothing else.
            if (onlySelected) {
                return;
            }
            if (i == middle) {
                DrawItemCentred(index, position, scale, kCupFlagDivisor);
            }
            continue;
        }
        if (onlySelected) {
            if (carousel::IsItem(state_, index)) {
                DrawItemCentred(index, state_.positions[static_cast<std::size_t>(index)], kSelectedPercent,
                                kPercent);
            }
            return;
        }
        DrawItemCentred(i, position, scale, kPercent);
        if (i == middle) {
            const std::int32_t centre = Whole(geometry_.boundsLeft) +
                                        (Whole(geometry_.boundsRight) - Whole(geometry_.boundsLeft)) / 2;
            const std::int32_t width = CFont::GetWidthInPixel(font_, GetText(i));
            DrawCaption(i, drawOffsetX_ + centre - width / 2, Whole(position.y) + places.captionBelow);
        }
    }
}

void CFrames::DrawColumn() {
    const std::int32_t centre =
        Whole(geometry_.boundsLeft) + (Whole(geometry_.boundsRight) - Whole(geometry_.boundsLeft)) / 2;
    for (std::int32_t i = 0; i < state_.Count(); ++i) {
        const Vector3 position = state_.positions[static_cast<std::size_t>(i)];
        if (!carousel::DrawnAt(geometry_, position)) {
            continue;
        }
        carousel::RunSelectionTest(state_, geometry_, i);
        if (pictureSet_[static_cast<std::size_t>(i)] != 0) {
            items_[static_cast<std::size_t>(i)]->Render2D(
                FromWhole(Whole(position.x) + drawOffsetX_), FromWhole(Whole(position.y)),
                FromWhole(Whole(geometry_.itemWidth)), FromWhole(Whole(geometry_.itemHeight)));
        }
        const std::int32_t width = CFont::GetWidthInPixel(font_, GetText(i));
        DrawCaption(i, drawOffsetX_ - kColumnCaptionLeft + centre - width / 2,
                    Whole(position.y) + kColumnCaptionDown);
    }
}

void CFrames::DrawItemCentred(std::int32_t i, Vector3 centre, std::int32_t percentNumerator,
                              std::int32_t percentDenominator) {
    if (!carousel::IsItem(state_, i) || static_cast<std::size_t>(i) >= items_.size()) {
        return;
    }
    // Cut the flag first: a quad whose cell was never cut shows the whole atlas.
    if (IsFlagRow()) {
        SetFlagCell(i);
    }
    if (pictureSet_[static_cast<std::size_t>(i)] == 0) {
        return;
    }
    const auto scaled = [&](Fixed size) {
        return static_cast<Fixed>(std::int64_t{size} * percentNumerator / percentDenominator);
    };
    const Fixed width = scaled(geometry_.itemWidth);
    const Fixed height = scaled(geometry_.itemHeight);
    const std::int32_t x = Whole(centre.x - width / 2) + drawOffsetX_;
    const std::int32_t y = Whole(centre.y - height / 2);
    items_[static_cast<std::size_t>(i)]->Render2D(FromWhole(x), FromWhole(y), FromWhole(Whole(width)),
                                                  FromWhole(Whole(height)));
}

void CFrames::DrawCaption(std::int32_t i, std::int32_t x, std::int32_t y) {
    CFont::DrawText(font_, GetText(i), x, y, false);
}
