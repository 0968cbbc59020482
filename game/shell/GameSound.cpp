/*
 * Keeps the ids the sound manager returns and turns game events into calls on them. Init must come
 * first, because loading and playing both go through the engine pointer it stores. Commentary goes
 * through PlayNext, which keeps one turn counter for each kind of clip. The menu music has its own
 * playing flag and fade state, and fades advance only when Update is called.
 */
#include "game/shell/GameSound.h"

#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/SoundManager.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/SoundFiles.h"

namespace {

// From 0, 25 steps reach 100 and end a fade in; from 100, 24 steps reach 4 and end a fade out.
constexpr std::uint8_t kFadeStep = 4;
// A fade in ends once the volume passes this; a fade out once it falls below `kFadeOutEnd`.
constexpr std::uint8_t kFadeInEnd = 99;
// Must stay above the step: the volume is an unsigned byte, and stepping down from below 4 would
// wrap to a loud value near 255.
constexpr std::uint8_t kFadeOutEnd = 5;

// N is deduced from both arrays, so an id array and a file list of different lengths do not
// compile.
template <std::size_t N>
void LoadAll(std::array<int, N>& ids, const sound_files::SoundFile (&files)[N], const auto& load) {
    for (std::size_t i = 0; i < N; ++i) {
        ids[i] = load(files[i]);
    }
}

}  // namespace

int GameSound::Load(const sound_files::SoundFile& file) {
    SoundManager* sounds = engine_ != nullptr ? engine_->soundManager : nullptr;
    if (sounds == nullptr) {
        return kNoSound;
    }
    return sounds->Load(std::string(file.name), true, file.loops, true);
}

// The id is taken by reference and reset even when there is no manager, so a released sound's old
// id is not used again.
void GameSound::Release(int& soundId) {
    if (engine_ != nullptr && engine_->soundManager != nullptr) {
        engine_->soundManager->Release(soundId);
    }
    soundId = kNoSound;
}

void GameSound::SetVolume(int soundId, std::uint8_t volume) {
    if (engine_ != nullptr && engine_->soundManager != nullptr) {
        engine_->soundManager->SetVolume(soundId, volume);
    }
}

void GameSound::Init(Engine* engineIn) {
    // Stored before any loading, since Load reads it and answers kNoSound while it is null.
    engine_ = engineIn;
    buttonClick = Load(sound_files::kClick);
    SetVolume(buttonClick, kFullVolume);
    LoadMenuSound();
    LoadGamePlaySound();
}

void GameSound::LoadMenuSound() {
    menuVolume = 0;
    fadingIn = 0;
    fadingOut = 0;
    menuMusic = Load(sound_files::kMenuMusic);
    // The sound itself gets full volume although menuVolume starts at 0; that counter matters only
    // to fades, so music started without one plays at full volume.
    SetVolume(menuMusic, kFullVolume);
    menuMusicPlaying = 0;
}

void GameSound::LoadGamePlaySound() {
    legBeforeTurn = caughtTurn = bowledTurn = runOutTurn = sixTurn = fourTurn = 0;
    const auto load = [this](const sound_files::SoundFile& file) { return Load(file); };
    crowdLoop = Load(sound_files::kCrowd);
    batOnBall = Load(sound_files::kBatOnBall);
    crowdCheer = Load(sound_files::kCrowdCheer);
    bowledEffect = Load(sound_files::kBowled);
    LoadAll(fourClips, sound_files::kFourClips, load);
    LoadAll(sixClips, sound_files::kSixClips, load);
    LoadAll(runOutClips, sound_files::kRunOutClips, load);
    LoadAll(bowledClips, sound_files::kBowledClips, load);
    LoadAll(caughtClips, sound_files::kCaughtClips, load);
    legBeforeClip = Load(sound_files::kLegBeforeClip);
}

void GameSound::UnLoadMenuSound() {
    Release(menuMusic);
    menuMusicPlaying = 0;
}

void GameSound::UnLoadGamePlaySound() {
    // The button click is not in this list; it is loaded by Init apart from the match sounds.
    for (int* id : {&crowdLoop, &batOnBall, &crowdCheer, &bowledEffect, &legBeforeClip}) {
        Release(*id);
    }
    for (int& id : fourClips)
        Release(id);
    for (int& id : sixClips)
        Release(id);
    for (int& id : runOutClips)
        Release(id);
    for (int& id : bowledClips)
        Release(id);
    for (int& id : caughtClips)
        Release(id);
}

void GameSound::Play(int soundId) {
    if (engine_ == nullptr || engine_->soundManager == nullptr) {
        return;
    }
    engine_->soundManager->Stop(soundId);
    engine_->soundManager->Play(soundId);
}

void GameSound::Stop(int soundId) {
    if (engine_ != nullptr && engine_->soundManager != nullptr) {
        engine_->soundManager->Stop(soundId);
    }
}

template <std::size_t N>
void GameSound::PlayNext(const std::array<int, N>& clips, std::uint8_t& turn) {
    // The turn advances before playing. Three clips starting at turn 0 sound as 1, 2, 0, 1; two
    // clips alternate 1, 0. The bound is tested before the increment is stored, so the index stays
    // inside the array.
    turn = static_cast<std::uint8_t>(std::size_t{turn} + 1 >= N ? 0 : turn + 1);
    Play(clips[turn]);
}

void GameSound::PlaySoundCrowdSimple() { Play(crowdLoop); }
void GameSound::PlaySoundBatsmanHit() { Play(batOnBall); }
void GameSound::PlaySoundCrowdCheer() { Play(crowdCheer); }
void GameSound::PlayFourSound() { PlayNext(fourClips, fourTurn); }
void GameSound::PlaySixSound() { PlayNext(sixClips, sixTurn); }
void GameSound::PlayCaughtSound() { PlayNext(caughtClips, caughtTurn); }
void GameSound::PlayBowledSound() { PlayNext(bowledClips, bowledTurn); }
void GameSound::PlayRunOutSound() { PlayNext(runOutClips, runOutTurn); }
// Plays the clip directly and leaves bowledTurn alone, so the rotation of bowled commentary is
// undisturbed.
void GameSound::PlayThirdUmpireSound() { Play(bowledClips[0]); }
void GameSound::PlayLbwSound() { Play(legBeforeClip); }

void GameSound::StopAll() {
    Stop(crowdLoop);
    Stop(batOnBall);
    Stop(crowdCheer);
}

// The menuMusicPlaying flag is left as it was: a pause does not count as a stop, so PlayMenuSound
// still returns early afterwards if the music had been started. Other module ids pause nothing.
void GameSound::PauseAll(int moduleId) {
    SoundManager* sounds = engine_ != nullptr ? engine_->soundManager : nullptr;
    if (sounds == nullptr) {
        return;
    }
    if (moduleId == kModuleMatch) {
        sounds->Pause(crowdLoop);
        sounds->Pause(menuMusic);
    } else if (moduleId == kModuleMenu) {
        sounds->Pause(menuMusic);
    }
}

void GameSound::ResumeAll(int moduleId) {
    SoundManager* sounds = engine_ != nullptr ? engine_->soundManager : nullptr;
    if (sounds == nullptr) {
        return;
    }
    if (moduleId == kModuleMenu) {
        // Calls the manager directly, because this class's own Play would stop the paused sound
        // first.
        sounds->Play(menuMusic);
    } else if (moduleId == kModuleMatch) {
        sounds->Play(crowdLoop);
    }
}

void GameSound::PlayMenuSound() {
    if (menuMusicPlaying != 0 || engine_ == nullptr || engine_->soundManager == nullptr) {
        return;
    }
    engine_->soundManager->Play(menuMusic);
    menuMusicPlaying = 1;
}

void GameSound::StopMenuSound() {
    if (menuMusicPlaying == 0) {
        return;
    }
    Stop(menuMusic);
    menuMusicPlaying = 0;
}

// The volume is not sent here; the first Update sends 96. The music keeps playing until the fade
// ends.
void GameSound::FadeOutMenuSound() {
    menuVolume = kFullVolume;
    fadingOut = 1;
}

// Sends volume 0 at once, so the music isn't heard at its former level before the first step. This
// does not start the music; PlayMenuSound does.
void GameSound::FadeInMenuSound() {
    menuVolume = 0;
    fadingIn = 1;
    SetVolume(menuMusic, menuVolume);
}

void GameSound::Update() {
    if (fadingIn != 0) {
        menuVolume = static_cast<std::uint8_t>(menuVolume + kFadeStep);
        SetVolume(menuMusic, menuVolume);
        if (menuVolume > kFadeInEnd) {
            fadingIn = 0;
        }
    }
    if (fadingOut != 0) {
        menuVolume = static_cast<std::uint8_t>(menuVolume - kFadeStep);
        SetVolume(menuMusic, menuVolume);
        if (menuVolume < kFadeOutEnd) {
            fadingOut = 0;
            // Goes through StopMenuSound so that the playing flag is cleared too and a later
            // PlayMenuSound can start the music again.
            StopMenuSound();
        }
    }
}
