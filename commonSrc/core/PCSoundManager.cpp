/*
 * Looks up the current host afresh for every command instead of keeping a pointer, so a host that
 * appears or goes away between two calls is noticed by the next one. The id that Load gets from
 * the host is handed back unchanged by Play, Pause, Stop and Release; none of them checks it, not
 * even for -1.
 */
#include "commonSrc/core/PCSoundManager.h"

#include "commonSrc/resource/HostInterface.h"

namespace {
constexpr int kNoSound = -1;
}  // namespace

PCSoundManager::PCSoundManager(Engine* engineIn) : engine(engineIn) { initOpenAL(); }

PCSoundManager::~PCSoundManager() { destroyOpenAL(); }

int PCSoundManager::Load(const std::string& name, bool /*flag1*/, bool loop, bool /*flag3*/) {
    HostInterface* host = CurrentHost();
    return host != nullptr ? host->LoadSound(name.c_str(), loop) : kNoSound;
}

int PCSoundManager::Load(int /*resource*/, bool /*flag1*/, bool /*flag2*/, bool /*flag3*/) {
    return kNoSound;
}

int PCSoundManager::SetMedia(const char* /*name*/, bool /*flag*/, int /*value*/) { return 0; }

void PCSoundManager::SetVolume(int /*id*/, std::int16_t /*volume*/) {}

void PCSoundManager::Pause(int id) {
    if (HostInterface* host = CurrentHost()) {
        host->PauseSound(id);
    }
}

void PCSoundManager::Stop(int id) {
    if (HostInterface* host = CurrentHost()) {
        host->StopSound(id);
    }
}

void PCSoundManager::Play(int id) {
    if (HostInterface* host = CurrentHost()) {
        host->PlaySound(id);
    }
}

void PCSoundManager::StopAllSounds() {
    if (HostInterface* host = CurrentHost()) {
        host->StopAllSounds();
    }
}

void PCSoundManager::SetMP4(const char* /*name*/) {}

void PCSoundManager::Release(int id) {
    if (HostInterface* host = CurrentHost()) {
        host->ReleaseSound(id);
    }
}

// A playing sound and an id that was never loaded give the same answer, so a caller cannot wait on
// this for a sound to end.
int PCSoundManager::GetState(int /*id*/) { return kNoSound; }

void PCSoundManager::PauseAll() {
    if (HostInterface* host = CurrentHost()) {
        host->PauseAllSounds();
    }
}

void PCSoundManager::ResumeAll() {
    if (HostInterface* host = CurrentHost()) {
        host->ResumeAllSounds();
    }
}
