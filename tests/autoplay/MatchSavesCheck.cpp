/*
 * Runs the game's own resume reader over its list of match saves and collects the bare names of
 * those it calls damaged. The file manager is reached from the rig's handle through the bridge,
 * framework and engine, and a missing link in that chain gives an empty list.
 */
#include "tests/autoplay/MatchSavesCheck.h"

#include <filesystem>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/competitions/MatchResumeFile.h"
#include "game/shell/MatchSaveFiles.h"
#include "tests/support/Rig.h"

namespace {

/// The host sees a save by its bare name.
std::string_view BareName(std::string_view name) {
    // Either separator counts and the last one wins; a name without one is returned whole.
    const std::size_t slash = name.find_last_of("\\/");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::vector<std::string> DamagedMatchSaves(Rig& rig) {
    std::vector<std::string> damaged;
    const AndroidFramework* bridge = instance_registry::Find(rig.handle());
    if (bridge == nullptr || bridge->getPCFramework() == nullptr) return damaged;
    const PCFrameWork& frameWork = *bridge->getPCFramework();
    if (frameWork.engine == nullptr || frameWork.engine->fileManager == nullptr) return damaged;
    for (const std::string_view name : save_file::kAllMatchSaves) {
        std::error_code error;
        // With the error code, exists does not throw, and a file whose status cannot be read is
        // skipped as absent.
        if (!std::filesystem::exists(rig.host().saves().folder() / BareName(name), error)) continue;
        match_resume::MatchResumeState state;
        if (match_resume::ReadResumeFile(*frameWork.engine->fileManager, name, state) ==
            match_resume::ReadOutcome::kDamaged) {
            damaged.emplace_back(BareName(name));
        }
    }
    return damaged;
}
