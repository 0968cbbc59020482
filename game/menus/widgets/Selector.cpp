/*
 * Keeps the caption tables of the match set-up choices and puts a small front before one carousel.
 * `Init` has to come first: it makes the carousel, gives it a middle point and then hands it the
 * captions found for the selector type. After that, touches go in through `Update`, drawing goes
 * through `Render`, and the choice comes back as an item index into the same caption table. Until
 * `Init` has run there is no carousel, so the forwarding calls do nothing and the queries answer
 * with zeros.
 */
#include "game/menus/widgets/Selector.h"

#include <array>

#include "game/menus/widgets/CarouselState.h"

namespace {

// Team captions are in team-id order, so that a team's item index is its id.
constexpr std::array<const char*, 14> kTeamCaptions{
    "AUSTRALIA",  "BANGLADESH",  "CANADA",   "ENGLAND",      "INDIA",     "IRELAND",     "KENYA",
    "NETHERLAND", "NEW ZEALAND", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA", "WEST INDIES", "ZIMBABWE"};
// The order in this table and those below is part of the contract: a selection is reported as an
// index, so moving a caption changes what a stored or compared index means. Index 1 here is
// "TEST".
constexpr std::array<const char*, 2> kFormatCaptions{"ONEDAY", "TEST"};
constexpr std::array<const char*, 6> kOversCaptions{"3", "5", "10", "15", "30", "50"};
constexpr std::array<const char*, 6> kVenueCaptions{"NEW DELHI", "KANDY",   "AHMEDABAD",
                                                    "DHAKA",     "KOLKATA", "CHITTAGONG"};
constexpr std::array<const char*, 3> kDifficultyCaptions{"Easy", "Medium", "Hard"};
constexpr std::array<const char*, 3> kOversPerDayCaptions{"9", "12", "15"};

}  // namespace

// The spans view constants with static storage, so they stay valid for the whole run and nobody
// has to free them.
std::span<const char* const> SelectorCaptions(std::int32_t selectorType) {
    switch (selectorType) {
        case kSelectorUserTeam:
        case kSelectorOpponentTeam:
            return kTeamCaptions;
        case kSelectorFormat:
            return kFormatCaptions;
        case kSelectorOvers:
            return kOversCaptions;
        case kSelectorDifficulty:
            return kDifficultyCaptions;
        case kSelectorOversPerDay:
            return kOversPerDayCaptions;
        default:
            return kVenueCaptions;
    }
}

CNewMenu::CNewMenu() = default;

CNewMenu::~CNewMenu() = default;

void CNewMenu::Init(Engine* engineIn, ICommonModuleDataBase* commonData, CFont* fontIn,
                    std::int32_t itemCount, Vector3 origin, std::int32_t spacing, std::int32_t itemWidth,
                    std::int32_t itemHeight, std::int32_t boundsLeft, std::int32_t boundsRight,
                    std::int32_t boundsTop, std::int32_t boundsBottom, std::int32_t selectorType,
                    std::int32_t vertical, std::int32_t excludedIndex, std::int32_t initialIndex) {
    engine_ = engineIn;
    font_ = fontIn;
    frames_ = std::make_unique<CFrames>();
    // Only the spacing is turned into fixed point here. The origin arrives in fixed point already,
    // and the sizes and bounds go on in whole pixels.
    frames_->Init(engineIn, commonData, fontIn, itemCount, origin, FromWhole(spacing), itemWidth, itemHeight,
                  boundsLeft, boundsRight, boundsTop, boundsBottom, selectorType, vertical, excludedIndex,
                  initialIndex);
    const bool teamRow = selectorType == kSelectorUserTeam || selectorType == kSelectorOpponentTeam;
    if (teamRow) {
        // Half the width is added to the left edge: bounds of 100 and 301 give 100 + 201 / 2 =
        // 200. Only x is set for a team row; the other types set only y, from the top and bottom
        // bounds.
        frames_->SetMidPoint(Vector3{FromWhole(boundsLeft + (boundsRight - boundsLeft) / 2), 0, 0});
    } else {
        frames_->SetMidPoint(Vector3{0, FromWhole(boundsTop + (boundsBottom - boundsTop) / 2), 0});
    }
    frames_->SetWidthAndHeight(itemWidth, itemHeight);
    const std::span<const char* const> captions = SelectorCaptions(selectorType);
    // The table sets the number of captions handed over, not `itemCount`.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        frames_->SetText(captions[i], static_cast<std::int32_t>(i));
    }
}

void CNewMenu::Update(Vector3 touch, std::int32_t phase, std::int32_t excludedIndex) {
    // Stored ahead of the null check, so `lastTouch` and `lastPhase` follow the input even before
    // there is a carousel.
    lastTouch_ = touch;
    lastPhase_ = phase;
    if (frames_ != nullptr) {
        frames_->Update(touch, phase, excludedIndex);
    }
}

void CNewMenu::Render(std::int32_t drawOffsetX, bool onlySelected, std::int32_t index) {
    if (frames_ != nullptr) {
        frames_->UpdateFramesRendering(drawOffsetX, onlySelected, index);
    }
}

std::int32_t CNewMenu::GetUserSelectionIndex(std::int32_t /*unused*/) const {
    // 0 is also the index of the first item, so a caller that must tell "not made yet" from "first
    // item" has to check `frames()`.
    return frames_ != nullptr ? frames_->GetUserSelectionIndex() : 0;
}

Vector3 CNewMenu::GetFramePosition(std::int32_t i) const {
    return frames_ != nullptr ? frames_->GetFramePosition(i) : Vector3{};
}

void CNewMenu::SetFramePosition(std::int32_t i, Vector3 position) {
    if (frames_ != nullptr) {
        frames_->SetFramePosition(i, position);
    }
}

Vector3 CNewMenu::GetFrameMouseStroke() const {
    return frames_ != nullptr ? frames_->GetMouseStroke() : Vector3{};
}

void CNewMenu::ResetMiddle(std::int32_t a, std::int32_t k) {
    if (frames_ != nullptr) {
        frames_->ResetPerticularNodeAtMiddle(a, k);
    }
}

void CNewMenu::ResetPerticularFrame(std::int32_t a, std::int32_t b) {
    if (frames_ != nullptr) {
        frames_->ResetPerticularScroller(a, b);
    }
}
