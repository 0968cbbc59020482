/*
 * Loads the menus or a match in small steps, one per call, and releases them again. The module id
 * chooses the path, and the step counters and progress percentage keep the place between calls.
 * Both paths share those counters, so each must leave them at 0 for the other. Releasing a match
 * also asks for the full menu set-up, which registers the menu pictures and restarts the music
 * before the ordinary menu steps go on.
 */
#include "game/shell/LoadingManager.h"

#include <array>
#include <string>

#include "commonSrc/core/AndroidLog.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/SoundManager.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Material.h"
#include "game/shell/CharacterTextureManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/MatchModule.h"
#include "game/shell/MenuModule.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/ScreenImageFiles.h"

namespace {

constexpr const char* kMainArchive = "res/cricket.dat";
constexpr const char* kFigureArchive = "res/multitexture.dat";

constexpr std::int32_t kDone = 100;

// Menu steps after the first-load set-up, by step 0 to 5.
constexpr std::int32_t kMenuSetUpProgress = 10;
// The set-up call shows 10 and the six calls after it show 28, 42, 56, 70, 84 and 100.
constexpr std::array<std::int32_t, 6> kMenuStepProgress{28, 42, 56, 70, 84, kDone};
constexpr std::uint8_t kLastMenuStep = 5;

// Match steps.
enum MatchStep : std::uint8_t {
    kMatchAnimations = 0,
    kMatchImages = 1,
    kMatchCommonData = 2,
    kMatchScorecard = 3,
    kMatchTossFigures = 4,
    kMatchDone = 5,
};
// Parts of kMatchTossFigures, one per call, which take the progress from 85 to 90, 95 and 100.
enum TossFigureStep : std::uint8_t { kBowlingCaptain = 0, kBattingCaptain = 1, kUmpireAndCoin = 2 };
constexpr std::int32_t kImagesProgress = 20;
constexpr std::int32_t kScorecardProgress = 85;
constexpr std::int32_t kBowlingCaptainProgress = 90;
constexpr std::int32_t kBattingCaptainProgress = 95;

// A match left with this change parameter goes on in the same mode (the cup keeps its other flags).
constexpr std::int32_t kStayInModeParam = 11;

constexpr std::int16_t kMusicVolume = 100;

// Written once to the platform log when the menus let go of their cup image.
constexpr const char* kCupImageLogTag = "\n*** menuModuleRef->solstarMenuImage";
constexpr const char* kCupImageLogText = "COming";

enum class SkinTone : std::uint8_t { kFair, kDusky, kDark };

SkinTone ToneOf(std::int32_t team) {
    switch (team) {
        case kTeamBangladesh:
        case kTeamCanada:
        case kTeamIndia:
        case kTeamPakistan:
        case kTeamSriLanka:
            return SkinTone::kDusky;
        case kTeamKenya:
        case kTeamWestIndies:
        case kTeamZimbabwe:
            return SkinTone::kDark;
        // Any team id not listed above, even an unknown one, gets the fair model, so a model is
        // always found.
        default:
            return SkinTone::kFair;
    }
}

// Gives the model's first material `kit` (a counted reference the model now holds), giving back the
// texture the material had; a model without materials gives the reference back at once.
void Dress(Puppet& figure, Texture* kit, TextureManager& textures) {
    Material* material = figure.GetMaterial(0);
    if (material == nullptr) {
        textures.ReleaseTexture(kit);
        return;
    }
    // The pointer is overwritten below, so the old reference must be given back first or its count
    // would never drop. The new reference is already counted, so this also holds when both are the
    // same texture.
    if (material->texture != nullptr) {
        textures.ReleaseTexture(material->texture);
    }
    material->texture = kit;
}

}  // namespace

const char* TossBowlerModelFor(std::int32_t team) {
    switch (ToneOf(team)) {
        case SkinTone::kDusky:
            return character_files::kBowlerDusky;
        case SkinTone::kDark:
            return character_files::kBowlerDark;
        case SkinTone::kFair:
            break;
    }
    return character_files::kBowlerFair;
}

LoadingManager::LoadingManager(Engine* engineIn, ICommonModuleDataBase* commonDataIn)
    : engine_(engineIn), commonData_(commonDataIn) {}

bool LoadingManager::SoundOn() const {
    // Callers go through this test before they touch gameSound, so it must keep the null checks as
    // well as the setting.
    return commonData_ != nullptr && commonData_->soundOn != 0 && commonData_->gameSound != nullptr;
}

bool LoadingManager::IsTestMatch() const {
    return commonData_ != nullptr && (commonData_->testMatch != 0 || commonData_->seriesTestMatch != 0);
}

// The chosen archive stays in force for later loads, so whoever selects the figure archive must
// select the main one again afterwards.
void LoadingManager::SelectArchive(const char* name) const {
    if (engine_ != nullptr && engine_->resourceManager != nullptr) {
        engine_->resourceManager->SetDatFile(name);
    }
}

void LoadingManager::InitializeLoadingManager(int moduleId, IProgramModule* module) {
    // The null check on commonData_ here is what lets the load and release methods below use it
    // without testing it again.
    if (module == nullptr || commonData_ == nullptr || module->GetSelfID() != moduleId) {
        return;
    }
    // The ids are checked, so each module is of the kind its id names (see MenuModule.h, MatchModule.h).
    if (moduleId == kModuleMenu) {
        menuModule = static_cast<IMenuModule*>(module);
        LoadMenuStep(*menuModule);
    } else if (moduleId == kModuleMatch) {
        matchModule = static_cast<IMatchModule*>(module);
        LoadMatchStep(*matchModule);
    }
}

void LoadingManager::ReleaseLoadingManager(int moduleId, IProgramModule* module) {
    if (module == nullptr || commonData_ == nullptr || module->GetSelfID() != moduleId) {
        return;
    }
    if (moduleId == kModuleMenu) {
        menuModule = static_cast<IMenuModule*>(module);
        ReleaseMenu(*menuModule);
    } else if (moduleId == kModuleMatch) {
        matchModule = static_cast<IMatchModule*>(module);
        ReleaseMatch(*matchModule);
    }
}

void LoadingManager::LoadMenuStep(IMenuModule& menu) {
    commonData_->LoadScrollerData();
    // The first menu after the start or after a match always does its full set-up.
    if (firstLoad != 0) {
        menuLoaded_ = false;
        FirstMenuLoad(menu);
        // Leaves step at 0, so the next call begins the ordinary steps with the picture loading.
        return;
    }
    if (menuLoaded_) {
        return;
    }
    if (step == 0) {
        // FirstMenuLoad registered the names and set menuFirstLoad in an earlier call; here they
        // become images. The picture count is passed as a byte, so it must not exceed 255.
        if (menu.menuFirstLoad != 0 && commonData_->imageManager != nullptr) {
            commonData_->imageManager->LoadImageGroups(
                kImageGroupMenu, 0, static_cast<std::uint8_t>(IMenuModule::kMenuImageCount));
        }
        commonData_->LoadBanner();
    }
    if (step == kLastMenuStep) {
        menu.menuFirstLoad = 0;
    }
    // Uses the step before it advances: a call that finds step 2 shows 56 and leaves step at 3. A
    // step beyond the table shows 100.
    progressPercent = kMenuStepProgress[step < kMenuStepProgress.size() ? step : kLastMenuStep];
    if (step >= kLastMenuStep) {
        // The match path uses the same counter and must find it at 0, its animation step.
        step = 0;
        menuLoaded_ = true;
    } else {
        ++step;
    }
}

void LoadingManager::FirstMenuLoad(IMenuModule& menu) {
    // Stays set until the last menu step, so that step 0 knows it has pictures to load.
    menu.menuFirstLoad = 1;
    if (SoundOn()) {
        commonData_->gameSound->StopAll();
    }
    step = 0;
    progressPercent = 0;
    if (ImageManager* images = commonData_->imageManager.get()) {
        for (std::size_t i = 0; i < IMenuModule::kMenuImageCount; ++i) {
            // Ids of the menu group run from 1000 to 1999 at most, and kNoImageId is -1, so the
            // cast to 16 bits loses nothing.
            menu.menuImageIds[i] = static_cast<std::int16_t>(
                images->AddNewImage(screen_images::kMenuImages[i], kImageGroupMenu));
        }
    }
    // From here on calls take the ordinary steps. ReleaseMatch sets the flag again.
    firstLoad = 0;
    if (SoundOn()) {
        GameSound& sound = *commonData_->gameSound;
        if (engine_ != nullptr && engine_->soundManager != nullptr) {
            engine_->soundManager->SetVolume(sound.menuMusic, kMusicVolume);
        }
        // Cleared so that the music starts again after a match.
        sound.menuMusicPlaying = 0;
        sound.PlayMenuSound();
    }
    menu.CreateMissingScrollers();
    menu.InitScrollers();
    progressPercent = kMenuSetUpProgress;
}

void LoadingManager::LoadMatchStep(IMatchModule& match) {
    // Once loaded, further calls do nothing until ReleaseMatch clears the flag.
    if (matchLoaded_) {
        return;
    }
    switch (step) {
        case kMatchAnimations:
            // An answer of 0 leaves step unchanged, so the next call runs the same loader again.
            // The image and common data steps work the same way, and a loader can thus spread its
            // work over several calls.
            if (match.LoadGamePlayAnimations() != 0) {
                if (SoundOn()) {
                    // Done only when the animations are complete, so the menu music is not stopped
                    // while this step still repeats.
                    commonData_->gameSound->StopMenuSound();
                }
                step = kMatchImages;
            }
            break;
        case kMatchImages:
            if (match.LoadGamePlayImages() != 0) {
                progressPercent = kImagesProgress;
                step = kMatchCommonData;
            }
            break;
        case kMatchCommonData:
            if (match.LoadGamePlayCommonData() != 0) {
                step = kMatchScorecard;
            }
            break;
        case kMatchScorecard:
            match.CreateMatchStatistics();
            progressPercent = kScorecardProgress;
            step = kMatchTossFigures;
            // The toss step reads subStep on its first call, so it has to be set before step takes
            // effect.
            subStep = kBowlingCaptain;
            break;
        case kMatchTossFigures:
            if (subStep == kBowlingCaptain) {
                LoadTossCaptain(match, kTossBowlingCaptain, commonData_->bowlingTeam);
                progressPercent = kBowlingCaptainProgress;
                subStep = kBattingCaptain;
            } else if (subStep == kBattingCaptain) {
                LoadTossCaptain(match, kTossBattingCaptain, commonData_->battingTeam);
                progressPercent = kBattingCaptainProgress;
                subStep = kUmpireAndCoin;
            } else {
                LoadTossUmpireAndCoin(match);
                progressPercent = kDone;
                // Both marks are set together: matchLoaded_ ends the loading, and SaveMatch later
                // relies on it.
                step = kMatchDone;
                matchLoaded_ = true;
            }
            break;
        default:
            break;
    }
}

void LoadingManager::LoadTossCaptain(IMatchModule& match, std::size_t slot, std::int32_t team) {
    // The model and the kit are both loaded while the figure archive is selected. There must be no
    // return between here and the switch back, or later loads would look in the wrong archive.
    SelectArchive(kFigureArchive);
    auto figure = std::make_unique<Puppet>(engine_);
    figure->LoadModel(TossBowlerModelFor(team));
    TextureManager* textures = engine_ != nullptr ? engine_->textureManager : nullptr;
    // Without a kit file or a texture manager the figure keeps whatever texture its model came
    // with.
    if (const char* kit = BowlerKitFor(team, IsTestMatch()); kit != nullptr && textures != nullptr) {
        Dress(*figure, textures->Load(kit, false), *textures);
    }
    // The slot takes ownership, and a figure already in it is destroyed.
    match.tossPlayers[slot] = std::move(figure);
    SelectArchive(kMainArchive);
}

void LoadingManager::LoadTossUmpireAndCoin(IMatchModule& match) {
    SelectArchive(kFigureArchive);
    auto umpire = std::make_unique<Puppet>(engine_);
    umpire->LoadModel(character_files::kUmpireModel);
    umpire->AddVertexBoneCouplerFile(character_files::kUmpireCoupler);
    match.tossPlayers[kTossUmpire] = std::move(umpire);
    // The switch back comes before the coin, whose model is loaded with the main archive selected,
    // unlike the umpire's.
    SelectArchive(kMainArchive);
    auto coin = std::make_unique<Puppet>(engine_);
    coin->LoadModel(character_files::kCoinModel);
    match.tossPlayers[kTossCoin] = std::move(coin);
}

void LoadingManager::ReleaseMenu(IMenuModule& menu) {
    if (commonData_->imageManager != nullptr) {
        commonData_->imageManager->UnloadImageGroups(kImageGroupMenu);
    }
    // Logs only when the call reports true, so a menu without a cup image to release writes
    // nothing.
    if (menu.ReleaseCupMenuImage()) {
        AndroidLogPrint(kAndroidLogInfo, kCupImageLogTag, "%s", kCupImageLogText);
    }
    commonData_->UnloadScrollerData();
    menu.ReleaseLoadedObjects();
    // Leaves the shared counters ready for a match, even if the menus are left halfway through
    // their steps.
    step = 0;
    subStep = 0;
    progressPercent = 0;
    menuLoaded_ = false;
}

void LoadingManager::SaveMatch(IMatchModule& match) {
    // A match saves only once it has loaded and, when it resumes a saved match, restored it: until then
    // its scorecard is blank, and saving it would overwrite the match the player means to resume.
    const bool restorePending = commonData_->resumeFlag2 != 0 && match.resumePending != 0;
    if (!matchLoaded_ || restorePending) {
        return;
    }
    const bool tutorial =
        commonData_->battingTutorialRequest != 0 || commonData_->bowlingTutorialRequest != 0;
    // Neither a tutorial nor a match with oneDayScreens set is saved, so an earlier saved match
    // stays untouched.
    if (tutorial || commonData_->oneDayScreens != 0) {
        return;
    }
    // A match of a Test series is saved twice, first as the series match and then, like the
    // others, as quick match data.
    if (commonData_->testSeriesMode != 0) {
        match.SaveResumeSeriesMatch();
    }
    match.SaveQuickMatchData();
}

void LoadingManager::ClearMatchModes(const IMatchModule& match) {
    ICommonModuleDataBase& data = *commonData_;
    // Here only the cup flag and, below, the power play flag are cleared; the other mode flags
    // survive into the next match.
    if (match.requestedParam == kStayInModeParam) {
        data.cupMode = 0;
    } else {
        data.testSeriesMode = 0;
        data.cupMode = 0;
        data.quickMatch = 0;
        data.oneDayMode = 0;
        data.twenty20Mode = 0;
    }
    data.powerPlayMode = 0;
}

void LoadingManager::ReleaseMatch(IMatchModule& match) {
    if (commonData_->game != nullptr) {
        commonData_->game->swipeKeysEnabled = 0;
    }
    match.DeleteInitialisationQuads();
    // Must come before ClearMatchModes, since it reads testSeriesMode, and before the statistics
    // are deleted and matchLoaded_ is cleared further down.
    SaveMatch(match);
    ClearMatchModes(match);
    // The coin, the umpire and the two captains.
    for (std::size_t slot : {kTossCoin, kTossUmpire, kTossBowlingCaptain, kTossBattingCaptain}) {
        // Resetting an empty slot does nothing, so a match left before its toss figures were
        // loaded can be released the same way.
        match.tossPlayers[slot].reset();
    }
    match.DeleteTutorial();
    match.DeleteContentTexture();
    match.UnLoadCharacters();
    match.DeleteMatchStatistics();
    match.UnLoadGamePlayCommonData();
    if (commonData_->imageManager != nullptr) {
        // Does nothing when the match is left before its image group was loaded; the registered
        // names then stay.
        commonData_->imageManager->UnloadImageGroups(kImageGroupMatch);
    }
    progressPercent = 0;
    step = 0;
    subStep = 0;
    // Sends the next menu call through FirstMenuLoad, which registers the menu pictures again and
    // restarts the music.
    firstLoad = 1;
    match.imagesPending = 1;
    // Cleared so that the next match loads from its first step and is not saved before it has
    // finished loading.
    matchLoaded_ = false;
}
