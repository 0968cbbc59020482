#pragma once
// A host that serves resource archives built in memory, for loading textures in tests.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "commonSrc/resource/HostInterface.h"

/// One stored (unpacked) archive entry.
struct StoredEntry {
    std::uint32_t id = 0;
    std::string name;
    std::vector<std::uint8_t> bytes;
};

/// The bytes of a .dat archive holding `entries` stored as they are, written field by field from
/// the archive layout.
std::vector<std::uint8_t> BuildStoredArchive(const std::vector<StoredEntry>& entries);

/// Serves named archives through the resource calls; every other call answers "nothing".
/// Installs itself as the current host while it lives.
class MemoryArchiveHost final : public HostInterface {
public:
    MemoryArchiveHost();
    ~MemoryArchiveHost() override;

    void AddArchive(const std::string& name, std::vector<std::uint8_t> bytes) {
        archives_[name] = std::move(bytes);
    }

    int getResourceLoaderBufferSize() override { return 4096; }
    bool selectResourceLoader(const char* name) override;
    bool resetResource() override;
    bool skipResourceBytes(int count) override;
    int readFromResource(std::uint8_t* dest, int length) override;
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

    /// How many times each archive was read from its start.
    [[nodiscard]] int ResetCount() const { return resets_; }

private:
    std::map<std::string, std::vector<std::uint8_t>> archives_;
    const std::vector<std::uint8_t>* current_ = nullptr;
    std::size_t position_ = 0;
    int resets_ = 0;
};
