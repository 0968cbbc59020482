// "slash.png": the soft round mark the match lays on its flat quads, the ball's shadow and the
// marks of the ball-path view among them. The quads are tinted black, so the picture is white and
// carries its shape in its alpha, fading out to a clear edge.

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/art/PictureEntry.h"
#include "game/shell/assets/MatchModels.h"

namespace {

constexpr int kSize = 64;

bool AddShadowQuadTexture(ContentSet& content, std::string& error) {
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Context();
    const double c = kSize / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c - 1.0);
    const Colour white = Rgb8(0xff, 0xff, 0xff);
    AddStop(p, 0.0, white, 0.8);
    AddStop(p, 0.55, white, 0.55);
    AddStop(p, 1.0, white, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    return AddPicture(content, archives::kCricket, match_models::kShadowQuadTexture, canvas, error);
}

const ContentRegistration kShadowQuadTexture{"models/shadow quad texture", &AddShadowQuadTexture};

}  // namespace
