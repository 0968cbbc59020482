#pragma once
// What one frame of a scorecard or summary screen draws, as a list that a test can read and a
// painter carries out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/shell/assets/SpriteRect.h"

class ICommonModuleDataBase;
class MatchStatistics;
struct ButtonPressBlock;

/// The pictures a screen cuts its parts from: the scorecard's first three images (the full-screen
/// background, the card panel, the button sheet) and the game's translucent layer.
enum class ScreenImage : std::uint8_t { kBackground = 0, kCardPanel = 1, kButtonSheet = 2, kOverlay = 3 };

/// The game fonts the screens write in (the common data's font ids).
enum ScreenFont : std::uint8_t { kBodyFont = 1, kSecondBodyFont = 2, kHeadingFont = 3, kColumnFont = 4 };

/// One drawing step, in 480 x 320 (or 1024 x 768) pixels.
struct ScreenOp {
    enum class Kind : std::uint8_t {
        kText,   ///< `text` in `font` at (x, y), or centred on x.
        kBlit,   ///< `source` of `image` drawn at (x, y) with size w x h.
        kPlace,  ///< The whole `image` at (x, y), unscaled.
        kFlag,   ///< The flag of `team` at (x, y); `flagMode` 1 full size, else reduced.
        kBox,    ///< A filled rectangle (x, y)-(w, h) in `rgba` (16.16 components).
    };
    Kind kind = Kind::kText;
    ScreenImage image = ScreenImage::kBackground;
    std::uint8_t font = kBodyFont;
    bool centred = false;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SpriteRect source{};
    int team = 0;
    int flagMode = 0;
    std::array<std::int32_t, 4> rgba{};
    std::array<char, 64> text{};
    /// Already at the large layout's own place for it: the carrying across of a small screen to the
    /// large layout leaves it where it is.
    bool placed = false;

    [[nodiscard]] std::string_view Text() const { return text.data(); }
};

/// The steps of one frame, in drawing order. It holds a fixed number of steps so that drawing a
/// frame allocates nothing; steps beyond it are dropped and counted in `overflow`.
class ScreenDrawList {
public:
    static constexpr std::size_t kCapacity = 112;

    /// printf-style text; a text longer than a step holds is cut short.
    [[gnu::format(printf, 5, 6)]] void Text(int x, int y, std::uint8_t font, const char* format, ...);
    /// The same, centred on x (the painter measures the text with its font).
    [[gnu::format(printf, 5, 6)]] void CentredText(int x, int y, std::uint8_t font, const char* format, ...);
    void Blit(ScreenImage image, int x, int y, const SpriteRect& source, int w, int h);
    void Place(ScreenImage image, int x, int y);
    void Flag(int x, int y, int team, int mode);
    void Box(int x1, int y1, int x2, int y2, std::array<std::int32_t, 4> rgba);
    /// A step as another list recorded it.
    void Append(const ScreenOp& op);
    /// Marks the steps from `first` to the last as at the large layout's own places.
    void MarkPlacedFrom(std::size_t first);

    [[nodiscard]] std::size_t size() const { return count_; }
    [[nodiscard]] const ScreenOp& operator[](std::size_t i) const { return ops_[i]; }
    [[nodiscard]] const ScreenOp* begin() const { return ops_.data(); }
    [[nodiscard]] const ScreenOp* end() const { return ops_.data() + count_; }
    [[nodiscard]] std::size_t overflow() const { return overflow_; }
    /// The recorded steps, for a pass that moves them (such as the large layout's scaling).
    [[nodiscard]] std::span<ScreenOp> Steps() { return {ops_.data(), count_}; }

    /// The first text step that reads `text`; null when there is none.
    [[nodiscard]] const ScreenOp* FindText(std::string_view text) const;
    /// The first text step drawn at (x, y); null when there is none.
    [[nodiscard]] const ScreenOp* TextAt(int x, int y) const;

private:
    ScreenOp* Next();

    std::array<ScreenOp, kCapacity> ops_{};
    std::size_t count_ = 0;
    std::size_t overflow_ = 0;
};

/// What the screens need of the match module: its button-press block, the pulse that animates a
/// pressed button, its flags and its filled boxes. The match module (or a test) provides one.
class ScreenServices {
public:
    virtual ~ScreenServices() = default;
    /// The match's shared button-press block.
    virtual ButtonPressBlock& Button() = 0;
    /// Advances a running press pulse by the frame time (`CGamePlayModule::RenderButtonAnimation`).
    virtual void AdvanceButtonPulse() = 0;
    /// Draws a team's flag (`CGamePlayModule::RenderFlags`).
    virtual void DrawFlag(int x, int y, int team, int mode) = 0;
    /// Fills a rectangle in a colour (`Quad::SetColor` then `CGamePlayModule::Drawbox`), corners in
    /// pixels, colour in 16.16 components.
    virtual void DrawBox(int x1, int y1, int x2, int y2, const std::array<std::int32_t, 4>& rgba) = 0;
};

/// Carries out `list` inside the caller's 2D pass: images through the common data's image manager by
/// the scorecard's image ids (the translucent layer from the game object), texts through its fonts,
/// flags and boxes through `services`. A missing image, font or common data leaves out its steps.
void PaintScreen(const ScreenDrawList& list, const MatchStatistics& stats, ScreenServices& services);
