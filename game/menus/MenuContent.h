#pragma once
// The quads and pictures that the menu makes at each entry and gives back when it is released.

#include <array>
#include <cstdint>
#include <memory>

#include "commonSrc/render/Quad.h"

class C2DImage;
class C2DImageManager;
class CButton;
class CNewMenu;
class Scroller;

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

/// What the menu's entry and its loading make. Each entry makes the quads and widgets anew, and the
/// old ones of an entry that led into a match without the slide that releases them go when they are
/// replaced.
struct MenuContent {
    /// The scrollers the loading makes; the first two are the team scrollers.
    static constexpr std::size_t kScrollers = 5;

    MenuContent();
    MenuContent(const MenuContent&) = delete;
    MenuContent& operator=(const MenuContent&) = delete;
    ~MenuContent();

    [[nodiscard]] Scroller* teamScroller1() const { return scrollers[0].get(); }
    [[nodiscard]] Scroller* teamScroller2() const { return scrollers[1].get(); }

    std::unique_ptr<Quad> overlayQuad;  ///< White.
    /// Two arrows cut from the menu sheet; made but not drawn.
    std::unique_ptr<Quad> arrowQuad1;
    std::unique_ptr<Quad> arrowQuad2;
    /// White quads for the pages' shading; made when missing.
    std::unique_ptr<Quad> pageQuad1;
    std::unique_ptr<Quad> pageQuad2;
    std::unique_ptr<Quad> pageQuad3;
    ManagedImage cupMenuImage;  ///< "solstar_menu.png", the cup's button.
    // The team selection page's seven selectors and two toggles.
    std::unique_ptr<CNewMenu> teamMenu1;
    std::unique_ptr<CNewMenu> formatMenu;
    std::unique_ptr<CNewMenu> oversMenu;
    std::unique_ptr<CNewMenu> venueMenu;
    std::unique_ptr<CNewMenu> difficultyMenu;
    std::unique_ptr<CNewMenu> teamMenu2;
    std::unique_ptr<CNewMenu> oversPerDayMenu;
    std::unique_ptr<CButton> toggle1;
    std::unique_ptr<CButton> toggle2;
    std::array<std::unique_ptr<Scroller>, kScrollers> scrollers;
    std::int32_t activeScrollerCount = 0;  ///< Scrollers in use on the current page.
    std::int32_t scrollerState = 0;        ///< The scroller with the focus.
};
