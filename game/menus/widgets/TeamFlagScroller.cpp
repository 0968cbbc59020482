/*
 * Steps a team entry with the direction keys and draws its flag with short-lived arrow highlights.
 * `Update` turns a key press into a step and a highlight request, and `Render` draws the requests
 * and clears them. The re-arm bytes live in the common data, so a press used up here is also used
 * up for other readers of those bytes. `CreateMissingImages` has to run before there is anything
 * to draw; until then the image pointers are null and the drawing calls skip them.
 */
#include "game/menus/widgets/TeamFlagScroller.h"

#include <cstring>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameSound.h"

namespace {

/// The scroller's flag atlas: four cells a row, 180 x 120 apart, 179 x 118 drawn.
constexpr std::int32_t kAtlasColumns = 4;
// The pitch is larger than the drawn size, which leaves one column and two rows of each cell
// undrawn.
constexpr std::int32_t kCellPitchX = 180;
constexpr std::int32_t kCellPitchY = 120;
constexpr std::int32_t kCellWidth = 179;
constexpr std::int32_t kCellHeight = 118;
constexpr ScreenPoint kFlagOffset{110, 206};
/// Where a highlighted pair draws its two pressed images.
constexpr std::array<ScreenPoint, 2> kLeftPressed{{{-8, 34}, {130, 260}}};
constexpr std::array<ScreenPoint, 2> kRightPressed{{{662, 34}, {570, 260}}};
// One less than the 20 characters of a row, which keeps the last one for the terminator.
constexpr std::size_t kEntryTextLength = 19;

/// The highlight request of each key, in key order 22, 23, 24, 25.
enum HighlightRequest : std::size_t {
    kHighlightUp = 0,
    kHighlightDown = 1,
    kHighlightLeft = 2,
    kHighlightRight = 3
};

// The deleter remembers the manager that made the image, so the image goes back to the same one
// later. Without an engine or a manager the result is empty, and callers have to cope with null.
OwnedImage NewImage(Engine* engine) {
    C2DImageManager* manager = engine != nullptr ? engine->imageManager2D : nullptr;
    if (manager == nullptr) {
        return OwnedImage(nullptr, ImageReturner{nullptr});
    }
    return OwnedImage(manager->Get2DImage(), ImageReturner{manager});
}

void DrawAt(C2DImage* image, ScreenPoint at) {
    if (image != nullptr) {
        image->Render(at.x, at.y);
    }
}

}  // namespace

void ImageReturner::operator()(C2DImage* image) const {
    if (manager != nullptr) {
        manager->Free2DImage(image);
    } else {
        // An image that carries no manager has nobody to go back to and is deleted directly.
        delete image;
    }
}

Scroller::Scroller(Engine* engineIn, ICommonModuleDataBase* commonDataIn)
    : engine(engineIn),
      commonData(commonDataIn),
      arrowImageA_(nullptr, ImageReturner{}),
      arrowImageB_(nullptr, ImageReturner{}),
      pressedImages_{OwnedImage(nullptr, ImageReturner{}), OwnedImage(nullptr, ImageReturner{}),
                     OwnedImage(nullptr, ImageReturner{}), OwnedImage(nullptr, ImageReturner{})} {}

Scroller::~Scroller() = default;

// Goes through the four keys in turn. A key acts only while it is down and its re-arm byte is set;
// this method clears that byte but does not set it, so whoever drives the scroller must re-arm it
// once the key is up.
void Scroller::Update() {
    if (engine == nullptr || engine->inputManager == nullptr || commonData == nullptr) {
        return;
    }
    InputManager& input = *engine->inputManager;
    struct KeyLatch {
        std::uint32_t key;
        StateByte rearm;
    };
    constexpr std::array<KeyLatch, 4> kKeys{{{kKeyUp, StateByte::kUpKeyReleased},
                                             {kKeyDown, StateByte::kDownKeyReleased},
                                             {kKeyLeft, StateByte::kLeftKeyReleased},
                                             {kKeyRight, StateByte::kRightKeyReleased}}};
    const bool teamKind = scrollerKind == kTeamKind;
    const auto click = [this] {
        if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            commonData->gameSound->PlayButtonClickSound();
        }
    };
    for (const KeyLatch& latch : kKeys) {
        std::uint8_t& armed = commonData->stateBytes[latch.rearm];
        if (input.GetKeyState(latch.key) == 0 || armed == 0) {
            continue;
        }
        // The press is used up before `enabled` and the kind are looked at. A disabled scroller
        // therefore swallows it, and it does not act late when the scroller is enabled while the
        // key is still held.
        armed = 0;
        input.ResetKeys();
        if (!enabled) {
            continue;
        }
        switch (latch.key) {
            case kKeyUp:
            case kKeyDown:
                if (!teamKind) {
                    break;
                }
                highlightRequests[latch.key == kKeyUp ? kHighlightUp : kHighlightDown] = 1;
                click();
                if (latch.key == kKeyUp) {
                    StepBack();
                } else {
                    StepForward();
                }
                break;
            default:
                // Kinds other than the list and the team kind ignore the side keys, though the
                // press is spent all the same.
                if (!teamKind && scrollerKind != 0) {
                    break;
                }
                highlightRequests[latch.key == kKeyLeft ? kHighlightLeft : kHighlightRight] = 1;
                if (teamKind) {
                    click();
                }
                if (latch.key == kKeyLeft) {
                    StepBack();
                } else {
                    StepForward();
                }
                break;
        }
    }
}

// With 8 entries, 0 goes to -1 and then wraps to 7. The early return keeps an empty scroller from
// ending up at entry -1.
void Scroller::StepBack() {
    if (entryCount <= 0) {
        return;
    }
    --currentEntry;
    if (currentEntry < 0) {
        currentEntry = entryCount - 1;
    }
}

// With 8 entries, 7 goes to 8 and then wraps to 0. A stored value beyond the count also comes back
// to 0 on the next step.
void Scroller::StepForward() {
    if (entryCount <= 0) {
        return;
    }
    ++currentEntry;
    if (currentEntry >= entryCount) {
        currentEntry = 0;
    }
}

void Scroller::Render() {
    if (scrollerKind != kTeamKind) {
        return;
    }
    RenderFlags();
    // Up shares the first arrow with left, and down shares the second with right, so either key of
    // a pair lights the same side.
    if (highlightRequests[kHighlightUp] != 0 || highlightRequests[kHighlightLeft] != 0) {
        DrawAt(arrowImageA_.get(), leftArrowPos);
        pressedLeft = true;
    }
    if (highlightRequests[kHighlightDown] != 0 || highlightRequests[kHighlightRight] != 0) {
        DrawAt(arrowImageB_.get(), rightArrowPos);
        pressedRight = true;
    }
    if (pressedLeft) {
        DrawAt(pressedImages_[0].get(), kLeftPressed[0]);
        DrawAt(pressedImages_[1].get(), kLeftPressed[1]);
    }
    if (pressedRight) {
        DrawAt(pressedImages_[2].get(), kRightPressed[0]);
        DrawAt(pressedImages_[3].get(), kRightPressed[1]);
    }
    // Cleared after the drawing so that a request made in `Update` is still there for the next
    // `Render`, and is shown just once.
    highlightRequests.fill(0);
    pressedLeft = false;
    pressedRight = false;
}

void Scroller::RenderFlags() {
    const std::int32_t entry = currentEntry;
    // The lookup also serves as the range check: an entry outside 0 to 7 gives null and returns
    // before the cell arithmetic below.
    C2DImage* flags = FlagImage(entry);
    if (flags == nullptr) {
        return;
    }
    // The entry picks the cell row by row: entry 6 is column 6 % 4 = 2 and row 6 / 4 = 1, so the
    // source corner is (360, 120).
    flags->Render(flagPos.x + kFlagOffset.x, flagPos.y + kFlagOffset.y, kCellPitchX * (entry % kAtlasColumns),
                  kCellPitchY * (entry / kAtlasColumns), kCellWidth, kCellHeight);
}

void Scroller::SetEntryText(std::int32_t i, const char* text) {
    if (i < 0 || i >= kEntries) {
        return;
    }
    std::array<char, 20>& row = entryText_[static_cast<std::size_t>(i)];
    // Clearing the whole row first drops the rest of a longer old name and leaves the terminator
    // that `strncpy` does not write when the text fills all 19 characters. A null text simply
    // empties the name.
    row.fill('\0');
    if (text != nullptr) {
        std::strncpy(row.data(), text, kEntryTextLength);
    }
}

const char* Scroller::EntryText(std::int32_t i) const {
    return i >= 0 && i < kEntries ? entryText_[static_cast<std::size_t>(i)].data() : "";
}

// Can be called again without harm to the scroller's own images, as only empty slots are filled.
// The flag slots, in contrast, are overwritten each time with the share of `first`.
void Scroller::CreateMissingImages(Scroller& first) {
    for (OwnedImage* slot : {&arrowImageA_, &arrowImageB_}) {
        if (*slot == nullptr) {
            *slot = NewImage(engine);
        }
    }
    for (OwnedImage& pressed : pressedImages_) {
        if (pressed == nullptr) {
            pressed = NewImage(engine);
        }
    }
    if (first.flagImages_[0] == nullptr) {
        OwnedImage made = NewImage(first.engine);
        if (made != nullptr) {
            // The deleter moves along with the pointer, so the last scroller to drop its share
            // gives the picture back to its manager instead of deleting it.
            const ImageReturner returner = made.get_deleter();
            first.flagImages_[0] = std::shared_ptr<C2DImage>(made.release(), returner);
        }
    }
    // A separate share is taken because `first` may be this scroller, and `fill` would then read
    // from an array it is overwriting.
    const std::shared_ptr<C2DImage> shared = first.flagImages_[0];
    flagImages_.fill(shared);
}

C2DImage* Scroller::FlagImage(std::int32_t i) const {
    return i >= 0 && i < kEntries ? flagImages_[static_cast<std::size_t>(i)].get() : nullptr;
}
