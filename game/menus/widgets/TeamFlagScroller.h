#pragma once
// The key-driven team picker of the menus.

#include <array>
#include <cstdint>
#include <memory>

class C2DImage;
class C2DImageManager;
class Engine;
class ICommonModuleDataBase;

/// Gives a 2D image back to the 2D image manager that made it.
struct ImageReturner {
    C2DImageManager* manager = nullptr;
    void operator()(C2DImage* image) const;
};

/// A 2D image with one owner.
using OwnedImage = std::unique_ptr<C2DImage, ImageReturner>;

/// A point of the view in whole pixels.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// Shows one flag of a 4 x 2 atlas between two arrows and steps a wrapping entry with the direction
/// keys (up and down for the drawn team kind only, left and right for both kinds). Each key acts once
/// per press: it needs the common data's re-arm flag of the key, which it clears, and the menus set
/// again while the key is up. Whole pixels of the view.
///
/// The entry is whatever was last stored in `currentEntry`; a value outside the eight flags or
/// names draws nothing and reads as "". The arrow and pressed images belong to the scroller; the flag
/// image is one picture that every scroller of the menu holds a share of, so it is freed once, with
/// the last of them. All images go back to the engine's 2D image manager, which must outlive them.
class Scroller {
public:
    /// The number of entries a scroller can name and draw.
    static constexpr std::int32_t kEntries = 8;
    /// Drawn team kind; 0 is the list kind, stepped by left and right only and never drawn.
    static constexpr std::uint8_t kTeamKind = 1;

    /// Borrows both (either may be null): entry, counts, images and positions 0, list kind.
    Scroller(Engine* engineIn, ICommonModuleDataBase* commonDataIn);
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;
    ~Scroller();

    void Init(std::int32_t /*unused*/, std::int32_t /*unused*/) {}
    /// The keys of one frame (22 up, 23 down, 24 left, 25 right), each once per press.
    void Update();
    /// Draws the flag and this frame's arrow highlights, for the team kind only, inside the caller's
    /// 2D pass; the highlights last one frame.
    void Render();
    /// Draws the current entry's flag.
    void RenderFlags();

    /// Entry i's name, at most 19 characters; other indexes are ignored.
    void SetEntryText(std::int32_t i, const char* text);
    [[nodiscard]] const char* EntryText(std::int32_t i) const;
    /// `currentEntry` one back / on, wrapping over `entryCount`; nothing without entries.
    void StepBack();
    void StepForward();

    /// Creates through the engine's 2D image manager the arrow and pressed images that are missing,
    /// and gives every flag slot a share of `first`'s flag image, which `first` creates when it has
    /// none. Pass the scroller itself as `first` for the first of a set.
    void CreateMissingImages(Scroller& first);
    [[nodiscard]] C2DImage* FlagImage(std::int32_t i) const;

    Engine* engine = nullptr;
    ICommonModuleDataBase* commonData = nullptr;
    std::uint8_t scrollerKind = 0;
    std::int32_t entryCount = 0;
    std::int32_t currentEntry = 0;
    ScreenPoint flagPos;   ///< The flag is drawn at this point plus (110, 206).
    bool enabled = false;  ///< Keys act.
    ScreenPoint leftArrowPos;
    ScreenPoint rightArrowPos;
    /// One-frame arrow highlights requested by keys 22, 23, 24 and 25.
    std::array<std::uint8_t, 4> highlightRequests{};
    bool pressedLeft = false;  ///< A highlight was drawn this frame on the left / right pair.
    bool pressedRight = false;
    std::int32_t arrowAWidth = 92;
    std::int32_t arrowAHeight = 77;
    std::int32_t arrowBWidth = 92;
    std::int32_t arrowBHeight = 77;

private:
    std::array<std::array<char, 20>, kEntries> entryText_{};
    OwnedImage arrowImageA_;
    OwnedImage arrowImageB_;
    std::array<std::shared_ptr<C2DImage>, kEntries> flagImages_{};
    std::array<OwnedImage, 4> pressedImages_;
};
