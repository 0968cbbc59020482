#pragma once
// A host for tests that answers every upcall with its "nothing there" value, to derive the hosts of
// single tests from: each overrides only the upcalls it serves or records.

#include <cstdint>

#include "commonSrc/resource/HostInterface.h"

/// No archives, no files, no sounds: reads answer 0, opens fail (0), seeks and writes answer -1,
/// sounds load as -1 and every other upcall does nothing. Installs itself as the library's current
/// host while it lives, so that one exists at a time.
class QuietHost : public HostInterface {
public:
    QuietHost() { SetCurrentHost(this); }
    QuietHost(const QuietHost&) = delete;
    QuietHost& operator=(const QuietHost&) = delete;
    // A host that has been replaced leaves its successor installed.
    ~QuietHost() override {
        if (CurrentHost() == this) SetCurrentHost(nullptr);
    }

    int getResourceLoaderBufferSize() override { return 0; }
    bool selectResourceLoader(const char* /*name*/) override { return false; }
    bool resetResource() override { return false; }
    bool skipResourceBytes(int /*count*/) override { return false; }
    int readFromResource(std::uint8_t* /*dest*/, int /*length*/) override { return 0; }
    int fopen(const char* /*name*/, int /*mode*/) override { return 0; }
    void fclose(int /*handle*/) override {}
    int fseek(int /*handle*/, int /*offset*/, int /*whence*/) override { return -1; }
    int fread(int /*handle*/, char* /*dest*/, int /*length*/) override { return 0; }
    int fwrite(int /*handle*/, const char* /*src*/, int /*length*/) override { return -1; }
    int LoadSound(const char* /*name*/, bool /*loop*/) override { return -1; }
    void PlaySound(int /*id*/) override {}
    void PauseSound(int /*id*/) override {}
    void StopSound(int /*id*/) override {}
    void ReleaseSound(int /*id*/) override {}
    void PauseAllSounds() override {}
    void ResumeAllSounds() override {}
    void StopAllSounds() override {}
    void notifyCompletion() override {}
    void enableADScreen() override {}
    void openLinkInBrowser(const char* /*url*/) override {}
};
