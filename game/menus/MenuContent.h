#pragma once
// The quads and pictures that the menu makes at each entry and gives back when it is released.

#include <cstdint>
#include <memory>

#include "commonSrc/render/Quad.h"

class C2DImage;
class C2DImageManager;

/// A picture of the engine's 2D image manager, given back to it when reset or destroyed. The
/// manager is borrowed and must outlive the picture.
class ManagedImage {
public:
    ManagedImage() = default;
    ManagedImage(const ManagedImage&) = delete;
    ManagedImage& operator=(const ManagedImage&) = delete;
    ~ManagedImage() { Reset(); }

    /// A new picture from `manager` loaded from `name`, replacing (and giving back) the one held.
    /// Holds nothing without a manager.
    void Load(C2DImageManager* manager, const char* name);
    /// Gives the picture back; whether one was held.
    bool Reset();
    [[nodiscard]] C2DImage* get() const { return image_; }

private:
    C2DImageManager* manager_ = nullptr;
    C2DImage* image_ = nullptr;
};

/// What the menu's entry makes. Each entry makes these anew, and the old ones of an entry that led
/// into a match without the slide that releases them go when they are replaced.
struct MenuContent {
    std::unique_ptr<Quad> overlayQuad;  ///< White.
    /// Two arrows cut from the menu sheet; made but not drawn.
    std::unique_ptr<Quad> arrowQuad1;
    std::unique_ptr<Quad> arrowQuad2;
    /// White quads for the pages' shading; made when missing.
    std::unique_ptr<Quad> pageQuad1;
    std::unique_ptr<Quad> pageQuad2;
    std::unique_ptr<Quad> pageQuad3;
    ManagedImage cupMenuImage;             ///< "solstar_menu.png", the cup's button.
    std::int32_t activeScrollerCount = 0;  ///< Scrollers in use on the current page.
    std::int32_t scrollerState = 0;        ///< The scroller with the focus.
};
