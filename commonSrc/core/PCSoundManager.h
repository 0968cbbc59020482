#pragma once
// This platform's sound service: every command goes straight to the host (`CurrentHost()`).

#include "commonSrc/core/SoundManager.h"

class Engine;

/// Forwards each command to the host at once; nothing is queued or cached. Without a host, or when
/// the host lacks a method, a command does nothing and `Load` returns -1.
class PCSoundManager : public SoundManager {
public:
    explicit PCSoundManager(Engine* engine);
    ~PCSoundManager() override;

    using SoundManager::Seek;

    int Load(const std::string& name, bool flag1, bool loop, bool flag3) override;
    int Load(int resource, bool flag1, bool flag2, bool flag3) override;
    int SetMedia(const char* name, bool flag, int value) override;
    void SetVolume(int id, std::int16_t volume) override;
    void Pause(int id) override;
    void Stop(int id) override;
    void Play(int id) override;
    void StopAllSounds() override;
    void SetMP4(const char* name) override;
    void Release(int id) override;
    /// Unknown on this platform: -1.
    int GetState(int id) override;
    void PauseAll() override;
    void ResumeAll() override;

    /// The host owns the audio device, so these set-up steps do nothing.
    int initOpenAL() { return 0; }
    void destroyOpenAL() {}
    void initBuffer() {}
    void initSource() {}
    int Init() { return 0; }

    Engine* engine = nullptr;  ///< Borrowed.
};
