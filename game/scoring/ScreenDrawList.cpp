// Recording and carrying out the drawing steps of the scorecards and summary screens.

#include "game/scoring/ScreenDrawList.h"

#include <cstdarg>
#include <cstdio>

#include "commonSrc/render/C2DImage.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/ImageManager.h"

// Drawing is split in two: the recording methods store one frame as plain steps, and PaintScreen
// later walks them in the same order and makes the real draw calls, so a later step covers an
// earlier one. The recorders that add a step take their slot from Next, which hands out a step
// reset to defaults, so each sets just the fields its kind uses. Once 112 steps are held, Next
// returns null, the step is dropped and only the overflow count grows. The list can be searched or
// moved between recording and painting.
ScreenOp* ScreenDrawList::Next() {
    if (count_ >= ops_.size()) {
        ++overflow_;
        return nullptr;
    }
    ScreenOp& op = ops_[count_++];
    op = ScreenOp{};
    return &op;
}

void ScreenDrawList::Text(int x, int y, std::uint8_t font, const char* format, ...) {
    ScreenOp* op = Next();
    if (op == nullptr) {
        return;
    }
    op->kind = ScreenOp::Kind::kText;
    op->x = x;
    op->y = y;
    op->font = font;
    std::va_list values;
    va_start(values, format);
    // The step keeps its own formatted copy, so the arguments need not outlive the call. At most
    // 63 characters and the closing zero fit.
    std::vsnprintf(op->text.data(), op->text.size(), format, values);
    va_end(values);
}

void ScreenDrawList::CentredText(int x, int y, std::uint8_t font, const char* format, ...) {
    ScreenOp* op = Next();
    if (op == nullptr) {
        return;
    }
    op->kind = ScreenOp::Kind::kText;
    // The stored x is the centre, not the left edge; the width is unknown until PaintScreen has
    // the font.
    op->centred = true;
    op->x = x;
    op->y = y;
    op->font = font;
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(op->text.data(), op->text.size(), format, values);
    va_end(values);
}

void ScreenDrawList::Blit(ScreenImage image, int x, int y, const SpriteRect& source, int w, int h) {
    if (ScreenOp* op = Next()) {
        op->kind = ScreenOp::Kind::kBlit;
        op->image = image;
        op->x = x;
        op->y = y;
        op->w = w;
        op->h = h;
        op->source = source;
    }
}

void ScreenDrawList::Place(ScreenImage image, int x, int y) {
    if (ScreenOp* op = Next()) {
        op->kind = ScreenOp::Kind::kPlace;
        op->image = image;
        op->x = x;
        op->y = y;
    }
}

void ScreenDrawList::Flag(int x, int y, int team, int mode) {
    if (ScreenOp* op = Next()) {
        op->kind = ScreenOp::Kind::kFlag;
        op->x = x;
        op->y = y;
        op->team = team;
        op->flagMode = mode;
    }
}

void ScreenDrawList::Box(int x1, int y1, int x2, int y2, std::array<std::int32_t, 4> rgba) {
    if (ScreenOp* op = Next()) {
        op->kind = ScreenOp::Kind::kBox;
        op->x = x1;
        op->y = y1;
        // For a box, w and h hold the opposite corner, not a size. Code that moves steps must
        // treat them as a position.
        op->w = x2;
        op->h = y2;
        op->rgba = rgba;
    }
}

// The whole step is copied, its `placed` mark included, so a step already at its large-layout
// place keeps that status in the new list.
void ScreenDrawList::Append(const ScreenOp& op) {
    if (ScreenOp* next = Next()) {
        *next = op;
    }
}

// Callers take size() before recording and pass it here. With 5 steps before and 2 added, steps 5
// and 6 are marked; if the list was full and nothing was added, the loop does nothing.
void ScreenDrawList::MarkPlacedFrom(std::size_t first) {
    for (std::size_t i = first; i < count_; ++i) {
        ops_[i].placed = true;
    }
}

const ScreenOp* ScreenDrawList::FindText(std::string_view text) const {
    for (const ScreenOp& op : *this) {
        // The whole text must match, and it is compared as stored, so a text that was cut short is
        // found only by its cut form.
        if (op.kind == ScreenOp::Kind::kText && op.Text() == text) {
            return &op;
        }
    }
    return nullptr;
}

const ScreenOp* ScreenDrawList::TextAt(int x, int y) const {
    for (const ScreenOp& op : *this) {
        // Compares the recorded position: for centred text that is the centre, and after
        // ScaleToLargeLayout it is the scaled place.
        if (op.kind == ScreenOp::Kind::kText && op.x == x && op.y == y) {
            return &op;
        }
    }
    return nullptr;
}

namespace {

C2DImage* ImageOf(const MatchStatistics& stats, ScreenImage which) {
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return nullptr;
    }
    // The overlay must be handled before the lookup below, because its enum value is no index of a
    // scorecard image; the other three values index `imageIds` directly.
    if (which == ScreenImage::kOverlay) {
        return data->game != nullptr ? data->game->overlayImage.get() : nullptr;
    }
    if (data->imageManager == nullptr) {
        return nullptr;
    }
    return data->imageManager->GetImageAt(stats.imageIds[static_cast<std::size_t>(which)]);
}

}  // namespace

void PaintScreen(const ScreenDrawList& list, const MatchStatistics& stats, ScreenServices& services) {
    ICommonModuleDataBase* data = stats.commonData;
    // Without common data nothing is drawn at all, flags and boxes included.
    if (data == nullptr) {
        return;
    }
    for (const ScreenOp& op : list) {
        switch (op.kind) {
            case ScreenOp::Kind::kText: {
                CFont* font = data->GetFont(op.font);
                int x = op.x;
                if (op.centred) {
                    // Half the measured width is taken off the centre: with x 240 and a width of
                    // 51, the text starts at 240 - 25 = 215.
                    x -= CFont::GetWidthInPixel(font, op.text.data()) >> 1;
                }
                CFont::DrawText(font, op.text.data(), x, op.y, false);
                break;
            }
            case ScreenOp::Kind::kBlit:
                if (C2DImage* image = ImageOf(stats, op.image)) {
                    image->RenderScale(op.x, op.y, op.source.x, op.source.y, op.source.width,
                                       op.source.height, op.w, op.h);
                }
                break;
            case ScreenOp::Kind::kPlace:
                if (C2DImage* image = ImageOf(stats, op.image)) {
                    image->Render(op.x, op.y);
                }
                break;
            case ScreenOp::Kind::kFlag:
                services.DrawFlag(op.x, op.y, op.team, op.flagMode);
                break;
            case ScreenOp::Kind::kBox:
                services.DrawBox(op.x, op.y, op.w, op.h, op.rgba);
                break;
        }
    }
}
