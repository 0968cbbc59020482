// The players' waiting clips: the striker at the crease, fielders walking in, the bowler at his
// mark and the wicket-keeper crouched. Each loops.

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/PlayerPoses.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"

namespace {

bool Add(ContentSet& content, const ClipBuilder& clip, const char* fileName, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!clip.Write(bytes, error)) {
        error = std::string(fileName) + ": " + error;
        return false;
    }
    content.AddToArchive(archives::kCricket, fileName, std::move(bytes));
    return true;
}

bool AddIdleClips(ContentSet& content, std::string& error) {
    const Skeleton batsman = BatsmanSkeleton();
    const Skeleton fielder = FielderSkeleton();
    using namespace batsman_pose;
    using namespace fielder_pose;

    // Two taps of the bat and a settle of the knees.
    ClipBuilder alert(batsman, BatsmanLimbs(), "batsman alert");
    alert.Key(0, Stance())
        .Key(10, Stance(0.05, 0.01))
        .Key(16, Stance(0.0, 0.015), Ease::kIn)
        .Key(26, Stance(0.05, 0.01), Ease::kOut)
        .Key(32, Stance(0.0, 0.015), Ease::kIn)
        .Key(60, Stance());
    if (!Add(content, alert, player_clips::kBatsmanAlert, error)) return false;

    ClipBuilder ready(fielder, FielderLimbs(), "fielder alert");
    ready.Key(0, Ready()).Key(20, Ready(0.03, 0.04)).Key(40, Ready());
    if (!Add(content, ready, player_clips::kFielderAlert, error)) return false;

    ClipBuilder mark(fielder, FielderLimbs(), "bowler alert");
    mark.Key(0, BowlerAtMark()).Key(36, BowlerAtMark(1.0)).Key(72, BowlerAtMark());
    if (!Add(content, mark, player_clips::kBowlerAlert, error)) return false;

    ClipBuilder crouch(fielder, FielderLimbs(), "wicket keeper crouch alert");
    crouch.Key(0, KeeperCrouch())
        .Key(30, KeeperCrouch(1.0))
        .Key(60, KeeperCrouch(-1.0))
        .Key(90, KeeperCrouch());
    return Add(content, crouch, player_clips::kKeeperCrouchAlert, error);
}

const ContentRegistration kIdleClips{"clips/idle", &AddIdleClips};

}  // namespace
