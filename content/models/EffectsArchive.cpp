// "effects_vfx.dat", the screen effects' archive. The match makes it current while it builds its
// screen effects and then goes back to the main archive; the effects take their finger-trail dot
// from the main archive's button sheet before the switch and load nothing after it, so the archive
// holds no entries. It is still written, so that the game opens every archive it registers.

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"

namespace {

bool AddEffectsArchive(ContentSet& content, std::string& /*error*/) {
    content.AddArchive(archives::kEffects);
    return true;
}

const ContentRegistration kEffectsArchive{"models/effects archive", &AddEffectsArchive};

}  // namespace
