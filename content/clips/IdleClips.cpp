// The fielding side's waiting clips: fielders walking in, the bowler at his mark and the
// wicket-keeper crouched. Each loops.

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/PlayerPoses.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"

namespace {

// Stops at the first clip that AddClip turns down and returns false, so the clips after it are not
// attempted.
bool AddIdleClips(ContentSet& content, std::string& error) {
    const Skeleton fielder = FielderSkeleton();
    using namespace fielder_pose;

    ClipBuilder ready(fielder, FielderLimbs(), "fielder alert");
    // The last key repeats the first pose, so the loop closes without a jump; a change to one end
    // must be made to the other.
    ready.Key(0, Ready()).Key(20, Ready(0.03, 0.04)).Key(40, Ready());
    if (!AddClip(content, ready, player_clips::kFielderAlert, error)) return false;

    ClipBuilder mark(fielder, FielderLimbs(), "bowler alert");
    mark.Key(0, BowlerAtMark()).Key(36, BowlerAtMark(1.0)).Key(72, BowlerAtMark());
    if (!AddClip(content, mark, player_clips::kBowlerAlert, error)) return false;

    ClipBuilder crouch(fielder, FielderLimbs(), "wicket keeper crouch alert");
    // The argument goes to 1 and then straight to -1, so the middle 30 covers twice the change of
    // argument.
    crouch.Key(0, KeeperCrouch())
        .Key(30, KeeperCrouch(1.0))
        .Key(60, KeeperCrouch(-1.0))
        .Key(90, KeeperCrouch());
    return AddClip(content, crouch, player_clips::kKeeperCrouchAlert, error);
}

// Constructed during static initialisation, handing over the function's address.
const ContentRegistration kIdleClips{"clips/idle", &AddIdleClips};

}  // namespace
