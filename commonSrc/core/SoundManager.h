#pragma once
// The engine's sound service: the host plays every sound, the library only sends it commands.

#include <cstdint>
#include <string>

/// Sound commands by the id that `Load` returns; -1 is no sound. Owned by the engine.
class SoundManager {
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    virtual ~SoundManager() = default;

    /// Loads the named sound; `loop` makes it repeat. The first and last flags are not used. Returns
    /// the host's id, -1 when it cannot load the sound.
    virtual int Load(const std::string& name, bool flag1, bool loop, bool flag3) = 0;
    /// Sounds by resource number are not supported: -1.
    virtual int Load(int resource, bool flag1, bool flag2, bool flag3) = 0;
    virtual int SetMedia(const char* name, bool flag, int value) = 0;
    /// Has no effect on this platform: the host's own volume applies.
    virtual void SetVolume(int id, std::int16_t volume) = 0;
    virtual void Pause(int id) = 0;
    /// Plays the sound again.
    virtual void Resume(int id) { Play(id); }
    virtual void Stop(int id) = 0;
    virtual void Play(int id) = 0;
    virtual void StopAllSounds() = 0;
    virtual void SetMP4(const char* name) = 0;
    /// The host forgets the sound.
    virtual void Release(int id) = 0;
    virtual int GetState(int id) = 0;
    /// Seeking is not supported: returns 1 and changes nothing.
    virtual int Seek(int /*id*/, int /*position*/) { return 1; }
    virtual int Seek(int /*id*/, int /*position*/, int /*origin*/) { return 1; }
    virtual int Update() { return 0; }
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};
