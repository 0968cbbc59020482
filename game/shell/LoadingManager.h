#pragma once
// Loads and releases the content of the menus and of a match one step a frame.

#include <cstddef>
#include <cstdint>

class Engine;
class ICommonModuleDataBase;
class IMatchModule;
class IMenuModule;
class IProgramModule;

/// The toss bowler's figure for a team's skin tone; any number outside 0 to 13 takes the fair one.
[[nodiscard]] const char* TossBowlerModelFor(std::int32_t team);

/// Cuts the loading of the menu module (id 4) and of the match module (id 1) into steps, so that the
/// loading screens keep turning their ring: the module's loading page calls
/// `InitializeLoadingManager` once a frame, each call performs the next step, and `progressPercent`
/// tells the page when it may go on (100). Once a module's loading reaches 100 the further calls for
/// it do nothing until a release. `ReleaseLoadingManager` undoes a module's loading when the module
/// is left or destroyed; for a match that finished loading (and restoring the saved match it resumes,
/// if any) it first saves the match so that it can be resumed. Releases may run more than once; a second one
/// finds nothing left to do.
///
/// The common data creates the one manager with the engine and itself, and keeps it for the whole
/// run; both are borrowed. Modules are handed in by the caller for each call: the menu module must be
/// an `IMenuModule` and the match module an `IMatchModule`. Any other id, a null module and a module
/// whose own id differs do nothing. Missing models or textures load as empty objects and the steps
/// go on.
class LoadingManager {
public:
    LoadingManager(Engine* engineIn, ICommonModuleDataBase* commonDataIn);
    LoadingManager(const LoadingManager&) = delete;
    LoadingManager& operator=(const LoadingManager&) = delete;

    /// One loading step of module `moduleId` (4 or 1).
    void InitializeLoadingManager(int moduleId, IProgramModule* module);
    /// Releases what the steps loaded for module `moduleId` (4 or 1).
    void ReleaseLoadingManager(int moduleId, IProgramModule* module);

    /// The next menu load does the full set-up: images registered, music restarted, scrollers made.
    std::uint8_t firstLoad = 1;
    /// 0 to 100; read by the loading pages, and written by the match's step functions.
    std::int32_t progressPercent = 0;
    std::uint8_t step = 0;
    /// Within a step; also the match's step functions' own counter.
    std::uint8_t subStep = 0;
    /// The menu and match modules last handed in (borrowed).
    IMenuModule* menuModule = nullptr;
    IMatchModule* matchModule = nullptr;

private:
    void LoadMenuStep(IMenuModule& menu);
    void FirstMenuLoad(IMenuModule& menu);
    void LoadMatchStep(IMatchModule& match);
    void LoadTossCaptain(IMatchModule& match, std::size_t slot, std::int32_t team);
    void LoadTossUmpireAndCoin(IMatchModule& match);
    void ReleaseMenu(IMenuModule& menu);
    void ReleaseMatch(IMatchModule& match);
    void SaveMatch(IMatchModule& match);
    void ClearMatchModes(const IMatchModule& match);
    [[nodiscard]] bool SoundOn() const;
    [[nodiscard]] bool IsTestMatch() const;
    void SelectArchive(const char* name) const;

    Engine* engine_ = nullptr;
    ICommonModuleDataBase* commonData_ = nullptr;
    /// The module's loading reached 100 since its last release.
    bool menuLoaded_ = false;
    bool matchLoaded_ = false;
};
