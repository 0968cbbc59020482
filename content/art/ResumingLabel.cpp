// "resuming.png": the word shown under the game's icon while the textures are rebuilt, 128x32, warm
// white letters and three gold dots on a transparent ground (the resuming screen is black).

#include <cairo.h>

#include <numbers>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/Fonts.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "content/art/TrackedText.h"

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 32;
constexpr double kLetterSize = 15;
constexpr double kTracking = 2.5;
constexpr double kDotRadius = 1.7;
constexpr double kDotPitch = 6;
constexpr int kDots = 3;

// Measures the word and the dots first, centres them as one group, then draws both. The typeface
// has to be chosen before measuring, since width and outline depend on it.
bool AddResumingLabel(ContentSet& content, std::string& error) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Context();
    if (!UseTypeface(cr, Typeface::kCondensedBold, kLetterSize, error)) {
        return false;
    }
    const char* kWord = "RESUMING";
    const double wordWidth = TrackedWidth(cr, kWord, kTracking);
    // Two steps between three centres plus a radius at each end: 6 * 2 + 3.4 = 15.4 pixels.
    const double dotsWidth = kDotPitch * (kDots - 1) + 2 * kDotRadius;
    const double gap = 4;
    const double left = (kWidth - (wordWidth + gap + dotsWidth)) / 2;
    // Puts the baseline 5.4 pixels below the middle, at 21.4, so that the capitals stand about
    // centred.
    const double baseline = kHeight / 2.0 + kLetterSize * 0.36;

    TrackedTextPath(cr, kWord, left, baseline, kTracking);
    SetColour(cr, palette::kWarmWhite);
    cairo_fill(cr);
    for (int i = 0; i < kDots; ++i) {
        const double x = left + wordWidth + gap + kDotRadius + kDotPitch * i;
        // The centre is one radius above the baseline, so the dots rest on it like full stops.
        cairo_arc(cr, x, baseline - kDotRadius, kDotRadius, 0, 2 * std::numbers::pi);
        SetColour(cr, palette::kGold);
        cairo_fill(cr);
    }
    return AddPicture(content, archives::kCricket, "resuming.png", canvas, error);
}

const ContentRegistration kResumingLabel{"art/resuming label", &AddResumingLabel};

}  // namespace
