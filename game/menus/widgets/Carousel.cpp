// The carousel's set-up, its frame update and its queries; the drawing is in CarouselDrawing.cpp.

#include "game/menus/widgets/Carousel.h"

#include <algorithm>
#include <cstring>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/widgets/CarouselItems.h"
#include "game/menus/widgets/CarouselMotion.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

constexpr unsigned kLayoutLarge = 0;
// Whole pixels times kFixedOne give 16.16 values: 75 pixels are 4915200.
constexpr Fixed kLargeTouchBox = 75 * kFixedOne;
constexpr Fixed kSmallTouchBox = 37 * kFixedOne;
constexpr std::int32_t kLargeFlingForce = 15;
constexpr std::int32_t kSmallFlingForce = 13;
/// Captions hold 49 characters and their terminator.
constexpr std::size_t kCaptionLength = 49;

/// Top-left corner of a team row's backdrop, whole pixels.
struct FramePlace {
    std::int32_t userX;
    std::int32_t opponentX;
    std::int32_t y;
};
constexpr FramePlace kSmallFrame{61, 264, 24};
constexpr FramePlace kLargeFrame{142, 588, 115};

// The quad takes the right and bottom edges, not a width and height, all in 16.16.
void SetSubImage(Quad& quad, const SpriteRect& rect) {
    quad.SetSubImage(rect.x * kFixedOne, rect.y * kFixedOne, rect.Right() * kFixedOne,
                     rect.Bottom() * kFixedOne);
}

/// A quad of `picture` drawn with its own colours, alpha-blended, white.
template <typename QuadType>
std::unique_ptr<QuadType> MakePictureQuad(Engine* engine, const char* picture) {
    auto quad = std::make_unique<QuadType>();
    quad->Init(engine);
    quad->Load(picture);
    quad->vertexColours = false;
    quad->ownBlend = true;
    quad->blendMode = render_mode::kBlendAlpha;
    quad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    return quad;
}

}  // namespace

CFrames::CFrames() = default;

// Defined here and not in the header, which only declares Sprite and Quad: the unique_ptr members
// need the complete types to delete them.
CFrames::~CFrames() = default;

// Without an engine the carousel counts as small.
bool CFrames::IsLargeLayout() const { return engine_ != nullptr && engine_->GetDeviceId() == kLayoutLarge; }

bool CFrames::IsFlagRow() const {
    return geometry_.selectorType == kSelectorUserTeam || geometry_.selectorType == kSelectorOpponentTeam;
}

// Can be called again: geometry, state, captions and quads are all replaced, so nothing set
// through the setters survives. The engine must be stored before the layout is asked for, and the
// selector type before MakeQuads and IsFlagRow use it.
void CFrames::Init(Engine* engineIn, ICommonModuleDataBase* commonDataIn, CFont* fontIn,
                   std::int32_t itemCount, Vector3 origin, Fixed spacing, std::int32_t itemWidth,
                   std::int32_t itemHeight, std::int32_t boundsLeft, std::int32_t boundsRight,
                   std::int32_t boundsTop, std::int32_t boundsBottom, std::int32_t selectorType,
                   std::int32_t vertical, std::int32_t excludedIndex, std::int32_t initialIndex) {
    engine_ = engineIn;
    commonData_ = commonDataIn;
    font_ = fontIn;
    const bool large = IsLargeLayout();

    geometry_ = CarouselGeometry{};
    // Clamped before the cast to size_t below, where a negative count would become a huge one.
    geometry_.itemCount = std::max(0, itemCount);
    geometry_.spacing = spacing;
    geometry_.itemWidth = FromWhole(itemWidth);
    geometry_.itemHeight = FromWhole(itemHeight);
    geometry_.touchBoxSize = large ? kLargeTouchBox : kSmallTouchBox;
    geometry_.boundsLeft = FromWhole(boundsLeft);
    geometry_.boundsRight = FromWhole(boundsRight);
    geometry_.boundsTop = FromWhole(boundsTop);
    geometry_.boundsBottom = FromWhole(boundsBottom);
    // The halving is done in 16.16, so half pixels are kept: bounds of 100 and 301 give a middle
    // of 200.5.
    geometry_.middleX = geometry_.boundsLeft + (geometry_.boundsRight - geometry_.boundsLeft) / 2;
    geometry_.middleY = geometry_.boundsTop + (geometry_.boundsBottom - geometry_.boundsTop) / 2;
    geometry_.vertical = vertical != 0;
    geometry_.selectorType = selectorType;
    geometry_.flingStartForce = large ? kLargeFlingForce : kSmallFlingForce;
    geometry_.initialOrigin = origin;

    state_ = CarouselState{};
    state_.excludedIndex = excludedIndex;

    const std::size_t count = static_cast<std::size_t>(geometry_.itemCount);
    captions_.assign(count, {});
    MakeQuads();

    Vector3 start = origin;
    // A flag row starts from the middle of its bounds and ignores the origin's x; its y and z
    // still come from the origin.
    if (IsFlagRow()) {
        start.x = geometry_.middleX;
    }
    carousel::LayOut(state_, geometry_, start);
    // The count is tested because clamp needs an upper bound that is not below the lower one, and
    // an empty row would give -1. With 8 flags an initialIndex of 12 centres flag 7, and 7 is what
    // the state keeps; the other types keep the index as it was handed in.
    if (IsFlagRow() && count > 0) {
        const std::int32_t centred = std::clamp(initialIndex, 0, geometry_.itemCount - 1);
        carousel::CentreRowItem(state_, geometry_, centred);
        state_.initialIndex = centred;
    } else {
        state_.initialIndex = initialIndex;
    }
    Reset();
}

// Relies on the geometry being set already. It makes one quad per item and keeps pictureSet_ the
// same length as items_, since both are read with the same index.
void CFrames::MakeQuads() {
    const bool large = IsLargeLayout();
    const bool flags = IsFlagRow();
    const std::size_t count = static_cast<std::size_t>(geometry_.itemCount);
    items_.clear();
    pictureSet_.assign(count, 0);
    SpriteRect itemPicture = large ? menu_sprites::large::kListItem : menu_sprites::kListItem;
    if (geometry_.selectorType == kSelectorVenue) {
        itemPicture = large ? menu_sprites::large::kVenueItem : menu_sprites::kWideBar;
    }
    for (std::size_t i = 0; i < count; ++i) {
        items_.push_back(
            MakePictureQuad<Sprite>(engine_, flags ? pictures::kFlags.name : pictures::kMenuSheet.name));
        // A flag's cell is cut when it is drawn: until then the quad would show the whole atlas.
        if (!flags) {
            SetSubImage(*items_.back(), itemPicture);
            pictureSet_[i] = 1;
        }
    }
    // Stays null on the small layout, so code using it must check the layout or the pointer.
    largeFrameQuad_ = large ? MakePictureQuad<Quad>(engine_, pictures::kMenuSheet.name) : nullptr;
    frameQuad_ = MakePictureQuad<Quad>(engine_, pictures::kMenuSheet.name);
    framePos_ = {};
    if (flags) {
        const FramePlace& place = large ? kLargeFrame : kSmallFrame;
        framePos_ = {geometry_.selectorType == kSelectorUserTeam ? place.userX : place.opponentX, place.y};
    }
}

// The index is tested against the state, the atlas and the quads before it is used. On failure
// pictureSet_ is not touched; on success the quad is cut afresh, so repeating the call for the
// same item does no harm.
bool CFrames::SetFlagCell(std::int32_t item) {
    if (!IsFlagRow() || !carousel::IsItem(state_, item) || item >= flag_sprites::kTeams ||
        static_cast<std::size_t>(item) >= items_.size()) {
        return false;
    }
    const SpriteRect cell =
        IsLargeLayout() ? flag_sprites::large::FlagCell(item) : flag_sprites::CarouselFlagCell(item);
    SetSubImage(*items_[static_cast<std::size_t>(item)], cell);
    pictureSet_[static_cast<std::size_t>(item)] = 1;
    return true;
}

void CFrames::Update(Vector3 touch, std::int32_t phase, std::int32_t excludedIndex) {
    carousel::Step(state_, geometry_, touch, phase, excludedIndex);
}

Vector3 CFrames::GetFramePosition(std::int32_t i) const {
    return carousel::IsItem(state_, i) ? state_.positions[static_cast<std::size_t>(i)] : Vector3{};
}

void CFrames::SetFramePosition(std::int32_t i, Vector3 position) {
    if (carousel::IsItem(state_, i)) {
        state_.positions[static_cast<std::size_t>(i)] = position;
    }
}

void CFrames::SetText(const char* caption, std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= captions_.size()) {
        return;
    }
    std::array<char, 50>& row = captions_[static_cast<std::size_t>(i)];
    // strncpy adds no terminator when the caption has 49 characters or more. The row is zeroed
    // first and the fiftieth byte is never written, so a caption of 60 characters is kept as its
    // first 49, still terminated.
    row.fill('\0');
    if (caption != nullptr) {
        std::strncpy(row.data(), caption, kCaptionLength);
    }
}

const char* CFrames::GetText(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= captions_.size()) {
        return "";
    }
    // The pointer leads into the carousel's own storage: SetText on the same row changes the text
    // behind it, and another Init makes it invalid.
    return captions_[static_cast<std::size_t>(i)].data();
}

// Only the geometry changes; the item positions held in the state are not moved by this call.
void CFrames::SetMidPoint(Vector3 middle) {
    geometry_.middleX = middle.x;
    geometry_.middleY = middle.y;
}

void CFrames::SetWidthAndHeight(std::int32_t width, std::int32_t height) {
    geometry_.itemWidth = FromWhole(width);
    geometry_.itemHeight = FromWhole(height);
}

void CFrames::SetSpacing(Fixed spacing) { geometry_.spacing = spacing; }

void CFrames::SetScrollerType(std::int32_t vertical) { geometry_.vertical = vertical != 0; }

void CFrames::ResetPerticularScroller(std::int32_t a, std::int32_t b) {
    carousel::ResetArrangement(state_, geometry_, a, b);
}

void CFrames::ResetPerticularNodeAtMiddle(std::int32_t /*unused*/, std::int32_t index) {
    carousel::CentreColumnItem(state_, geometry_, index);
}

// Init ends with this, after the items are laid out and centred, so a new carousel starts with no
// marks and the latch open.
void CFrames::Reset() {
    carousel::ClearItemMarks(state_);
    state_.edgeLatch = false;
}

std::int32_t CFrames::GiveIndexOfMiddleNode() { return carousel::FindMiddleItem(state_, geometry_); }

void CFrames::InitialisePhysics() { carousel::InitialisePhysics(state_.physics); }

// Only the physics part of the state is handed over, so the item positions do not change here.
void CFrames::UpdatePhysicsFrameMovement() { carousel::AdvancePhysics(state_.physics); }
