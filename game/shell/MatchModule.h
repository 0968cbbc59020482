#pragma once
// The match module as the loading manager sees it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "commonSrc/scene/Puppet.h"
#include "game/shell/ProgramModule.h"

/// The figures of the toss scene, by their place in `IMatchModule::tossPlayers`.
enum TossPlayer : std::size_t {
    kTossBowlingCaptain = 0,  ///< A bowler in the bowling side's kit.
    kTossBattingCaptain = 1,  ///< A bowler in the batting side's kit.
    kTossUmpire = 2,
    kTossCoin = 3,
    kTossPlayerCount = 4,
};

/// The part of the match module (id 1) that the loading manager loads and releases. The match module
/// derives from it; a module whose `GetSelfID` is 1 must. The step functions answer 0 while they
/// have more to do (they are called again on the next frame) and 1 when they are done; they may read
/// and write the loading manager's sub-step counter and progress. The release operations must be
/// safe to call again after they have run. A module that releases itself when destroyed does so from
/// its own destructor, where it still answers its id.
class IMatchModule : public IProgramModule {
public:
    virtual int LoadGamePlayAnimations() = 0;
    virtual int LoadGamePlayImages() = 0;
    virtual int LoadGamePlayCommonData() = 0;
    /// Creates the scorecard, hands it the four match image ids and initialises it; creates the
    /// achievements for it unless the module has them.
    virtual void CreateMatchStatistics() = 0;

    /// Deletes the four quads that the module's initialisation made.
    virtual void DeleteInitialisationQuads() = 0;
    /// Write the running match to its save files.
    virtual void SaveResumeSeriesMatch() = 0;
    virtual void SaveQuickMatchData() = 0;
    /// Deletes the tutorial object, if any.
    virtual void DeleteTutorial() = 0;
    /// Gives back the texture that the content loading made for itself.
    virtual void DeleteContentTexture() = 0;
    virtual int UnLoadCharacters() = 0;
    /// Deletes the achievements and the scorecard.
    virtual void DeleteMatchStatistics() = 0;
    virtual int UnLoadGamePlayCommonData() = 0;

    /// The toss scene's figures, made by the loading manager's last match steps.
    std::array<std::unique_ptr<Puppet>, kTossPlayerCount> tossPlayers;
    /// The four match images are still to be registered; set again when the match is released.
    std::uint8_t imagesPending = 1;
    /// Set by every entry into the match; the loading page clears it when it restores the saved match
    /// of a resumed game (`resumeFlag2` of the common data). Until then the running match is blank.
    std::uint8_t resumePending = 0;
};
