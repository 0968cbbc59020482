/*
 * Runs a two-state switch whose knob slides between the halves of its box. `Update` flips the
 * state at once on a press within reach and only notes the direction of the slide; `Render` then
 * moves the knob a step per call, so the picture trails the state by a few frames. The box is kept
 * in whole pixels and turned into fixed point when drawn. `Init` must come before either is
 * useful, as it sets the box and makes the quads.
 */
#include "game/menus/widgets/Toggle.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/widgets/CarouselMotion.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

constexpr unsigned kLayoutLarge = 0;
/// A press this many pixels outside the box still reaches it.
constexpr std::int32_t kReach = 19;
constexpr std::int32_t kKnobStep = 12;

}  // namespace

// A box at x 100 that is 60 wide is reached from x 81 to 179, both included.
bool ToggleReaches(std::int32_t boxX, std::int32_t boxY, std::int32_t boxWidth, std::int32_t boxHeight,
                   std::int32_t x, std::int32_t y) {
    return x >= boxX - kReach && x <= boxX + boxWidth + kReach && y >= boxY - kReach &&
           y <= boxY + boxHeight + kReach;
}

CButton::CButton() = default;

CButton::~CButton() = default;

void CButton::Init(Engine* engineIn, CFont* fontIn, Vector3 position, std::int32_t width, std::int32_t height,
                   std::int32_t /*unused*/) {
    engine_ = engineIn;
    font_ = fontIn;
    boxX_ = Whole(position.x);
    boxY_ = Whole(position.y);
    boxZ_ = Whole(position.z);
    boxWidth_ = width;
    boxHeight_ = height;
    // The knob is half as wide as the box, so this is its resting place on the right, which goes
    // with state 0. Changing one without the other would show the wrong side until the first flip.
    knobX_ = boxX_ + boxWidth_ / 2;
    toggleState_ = 0;
    slidingLeft_ = slidingRight_ = pressLatched_ = false;

    markerQuad_ = std::make_unique<Quad>(engineIn);
    markerQuad_->SetColor(0, kFixedOne, 0, kFixedOne);

    knobQuad_ = std::make_unique<Quad>();
    knobQuad_->Init(engineIn);
    knobQuad_->Load(pictures::kMenuSheet.name);
    knobQuad_->vertexColours = false;
    knobQuad_->ownBlend = true;
    knobQuad_->blendMode = render_mode::kBlendAlpha;
    knobQuad_->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    const bool large = engineIn != nullptr && engineIn->GetDeviceId() == kLayoutLarge;
    const SpriteRect& knob = large ? menu_sprites::large::kToggleKnob : menu_sprites::kToggleKnob;
    knobQuad_->SetSubImage(knob.x * kFixedOne, knob.y * kFixedOne, knob.Right() * kFixedOne,
                           knob.Bottom() * kFixedOne);
}

void CButton::Update(std::int32_t phase, std::int32_t x, std::int32_t y) {
    if (phase == kCarouselPressed) {
        lastTouchX_ = x;
        lastTouchY_ = y;
        // The phase stays "pressed" while the finger rests: the latch makes one flip per touch.
        if (!pressLatched_ && ToggleReaches(boxX_, boxY_, boxWidth_, boxHeight_, x, y)) {
            pressLatched_ = true;
            if (toggleState_ == 0) {
                toggleState_ = 1;
                // At most one direction is set at a time. A flip in the middle of a slide turns
                // the knob round from where it is, without a jump.
                slidingLeft_ = true;
                slidingRight_ = false;
            } else if (toggleState_ == 1) {
                toggleState_ = 0;
                slidingRight_ = true;
                slidingLeft_ = false;
            }
        }
    } else if (phase == kCarouselReleased) {
        pressLatched_ = false;
    }
}

// The knob stops exactly at its rest whatever the box width. With a box at 100 that is 60 wide, a
// slide left goes 130, 118, 106 and then 94, which is set to 100 and ends the slide.
void CButton::Render() {
    const std::int32_t rightRest = boxX_ + boxWidth_ / 2;
    if (slidingRight_) {
        knobX_ += kKnobStep;
        if (knobX_ > rightRest) {
            knobX_ = rightRest;
            slidingRight_ = false;
        }
    } else if (slidingLeft_) {
        knobX_ -= kKnobStep;
        if (knobX_ <= boxX_) {
            knobX_ = boxX_;
            slidingLeft_ = false;
        }
    }
    if (knobQuad_ != nullptr) {
        knobQuad_->Render2D(FromWhole(knobX_), FromWhole(boxY_), FromWhole(boxWidth_ / 2),
                            FromWhole(boxHeight_));
    }
}

std::int32_t CButton::GetButtonState() const {
    // The reported value is the reverse of the stored one: state 0, knob on the right, reads as 1,
    // and state 1, knob on the left, reads as 0.
    return toggleState_ == 0 || toggleState_ == 1 ? 1 - toggleState_ : 0;
}
