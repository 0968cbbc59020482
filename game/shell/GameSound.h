#pragma once
// The game's sound effects, commentary clips and menu music.

#include <array>
#include <cstdint>

class Engine;
namespace sound_files {
struct SoundFile;
}

/// Plays the game's sounds through the engine's sound manager, which hands them to the host. Every
/// sound is loaded once by `Init` and kept for the whole run; callers play sounds only while the
/// sound setting is on. Commentary clips of one kind are played in turn. The menu music can fade in
/// and out, a step of 4 per `Update`.
///
/// Without an engine or a sound manager nothing is loaded and every call does nothing. A sound the
/// host cannot load keeps the id the host answered; playing it is the host's business.
class GameSound {
public:
    /// No sound is loaded until `Init`.
    GameSound() = default;
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    /// Keeps the engine (borrowed); loads the click sound, the menu music and the match sounds.
    void Init(Engine* engineIn);
    /// Loads the menu music, silent and not playing.
    void LoadMenuSound();
    /// Loads the eighteen match sounds and starts every kind of commentary at its first clip.
    void LoadGamePlaySound();
    /// Give the sounds back to the host.
    void UnLoadMenuSound();
    void UnLoadGamePlaySound();

    // Each restarts its sound.
    void PlaySoundCrowdSimple();
    void PlaySoundBatsmanHit();
    void PlaySoundCrowdCheer();
    /// The next clip of the kind: the rotation moves on first, so clip 1 is heard first.
    void PlayFourSound();
    void PlaySixSound();
    void PlayCaughtSound();
    void PlayBowledSound();
    void PlayRunOutSound();
    /// Bowled clip 0.
    void PlayThirdUmpireSound();
    void PlayLbwSound();

    /// Restarts / stops a sound by id.
    void Play(int soundId);
    void Stop(int soundId);
    /// Stops the crowd loop, the bat sound and the cheer.
    void StopAll();
    /// The match (module 1) pauses the crowd loop and the menu music; the menus (4) the music.
    void PauseAll(int moduleId);
    /// The menus (4) play the music again, the match (1) the crowd loop.
    void ResumeAll(int moduleId);

    /// Starts the menu music unless it plays.
    void PlayMenuSound();
    /// Stops the menu music if it plays.
    void StopMenuSound();
    /// Starts a fade of the menu music from full volume down to silence, ending with it stopped.
    void FadeOutMenuSound();
    /// Starts a fade of the menu music from silence up to full volume.
    void FadeInMenuSound();
    /// One step of a running fade; called every frame by the match.
    void Update();

    // Sounds the game does not make; these do nothing.
    void PlayButtonClickSound() {}
    void PlayDragSound() {}
    void PlayStumpsSound() {}
    void PlayCheerLeaderSound() {}
    void StopCheerLeaderSound() {}
    void FadeOutCheerLeaderSound() {}
    void FadeInCheerLeaderSound() {}

    /// Sound ids: what `SoundManager::Load` answered, or `kNoSound`.
    static constexpr int kNoSound = -1;
    static constexpr std::uint8_t kFullVolume = 100;

    int crowdLoop = kNoSound;
    int batOnBall = kNoSound;
    int crowdCheer = kNoSound;
    int bowledEffect = kNoSound;
    int menuMusic = kNoSound;
    int buttonClick = kNoSound;
    std::array<int, 3> fourClips{kNoSound, kNoSound, kNoSound};
    std::array<int, 4> sixClips{kNoSound, kNoSound, kNoSound, kNoSound};
    std::array<int, 2> runOutClips{kNoSound, kNoSound};
    std::array<int, 2> bowledClips{kNoSound, kNoSound};
    std::array<int, 2> caughtClips{kNoSound, kNoSound};
    // The clip of each kind played last.
    std::uint8_t legBeforeTurn = 0;
    std::uint8_t caughtTurn = 0;
    std::uint8_t bowledTurn = 0;
    std::uint8_t runOutTurn = 0;
    std::uint8_t sixTurn = 0;
    std::uint8_t fourTurn = 0;
    int legBeforeClip = kNoSound;

    // The menu music.
    std::uint8_t menuMusicPlaying = 0;
    std::uint8_t menuVolume = 0;  ///< 0 to 100.
    std::uint8_t fadingIn = 0;
    std::uint8_t fadingOut = 0;

private:
    /// Loads one sound; `kNoSound` without a sound manager.
    [[nodiscard]] int Load(const sound_files::SoundFile& file);
    void Release(int& soundId);
    void SetVolume(int soundId, std::uint8_t volume);
    /// Moves `turn` on to the next of `clips`, wrapping, and plays that clip.
    template <std::size_t N>
    void PlayNext(const std::array<int, N>& clips, std::uint8_t& turn);

    Engine* engine_ = nullptr;
};
