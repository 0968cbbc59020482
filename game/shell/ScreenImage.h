#pragma once
// A picture on a quad, drawn a rectangle at a time at a screen position.

#include <cstdint>
#include <memory>

class Engine;
class Quad;

/// A rectangle in pixels.
struct CRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// One picture loaded into a quad of its own, of which a chosen rectangle (the display rectangle, in
/// picture pixels) is drawn unscaled at a screen position of the 480x320 view. The glyph sheet of a
/// game font is one, pointed at one glyph cell after another. Drawing happens inside the renderer's
/// 2D mode, which the caller has entered.
///
/// Without an engine there is no quad and every call does nothing. A picture that cannot be read
/// leaves the quad untextured and the image of size 0; it then draws nothing.
class CImage {
public:
    /// Loads `fileName` into a new quad, alpha-blended in full white; position (0, 0); the display
    /// rectangle is the whole picture.
    CImage(Engine* engine, const char* fileName);
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    /// Deletes the quad, which gives its texture back.
    ~CImage();

    /// Where the top-left corner of the rectangle is drawn, in screen pixels.
    void SetPosition(std::int16_t x, std::int16_t y);
    /// Which part of the picture is drawn.
    void SetDisplayRect(const CRect& rect);
    /// Draws the display rectangle at the position.
    void Draw();
    /// Moves the position, then draws.
    void Draw(std::int16_t x, std::int16_t y);
    /// Moves the position left and up by half the picture's size, then draws; the position stays
    /// moved.
    void DrawCenterAligned();

    /// The picture's size in pixels; 0 when nothing is loaded.
    [[nodiscard]] std::int16_t GetImageWidth() const;
    [[nodiscard]] std::int16_t GetImageHeight() const;
    [[nodiscard]] std::int32_t GetPosX() const { return positionX_; }
    [[nodiscard]] std::int32_t GetPosY() const { return positionY_; }
    /// Nothing assigns an id: always 0.
    [[nodiscard]] std::int32_t GetImageID() const { return imageId_; }
    [[nodiscard]] const CRect& displayRect() const { return displayRect_; }

    /// The quad that is drawn, or null.
    [[nodiscard]] Quad* _get_current_image() const { return quad_.get(); }
    /// Records the size of the current quad's picture.
    void _update_image_info();
    /// Records the size of `quad`'s picture; nothing without a quad.
    void _update_image_info(const Quad* quad);

private:
    Engine* engine_ = nullptr;
    std::unique_ptr<Quad> quad_;
    std::int32_t positionX_ = 0;
    std::int32_t positionY_ = 0;
    std::int32_t imageId_ = 0;
    CRect displayRect_;
    std::int32_t imageWidth_ = 0;
    std::int32_t imageHeight_ = 0;
};
