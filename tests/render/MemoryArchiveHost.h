#pragma once
// A host that serves resource archives built in memory, for loading textures in tests.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/QuietHost.h"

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
class MemoryArchiveHost final : public QuietHost {
public:
    void AddArchive(const std::string& name, std::vector<std::uint8_t> bytes) {
        archives_[name] = std::move(bytes);
    }

    int getResourceLoaderBufferSize() override { return 4096; }
    bool selectResourceLoader(const char* name) override;
    bool resetResource() override;
    bool skipResourceBytes(int count) override;
    int readFromResource(std::uint8_t* dest, int length) override;

    /// How many times each archive was read from its start.
    [[nodiscard]] int ResetCount() const { return resets_; }

private:
    std::map<std::string, std::vector<std::uint8_t>> archives_;
    const std::vector<std::uint8_t>* current_ = nullptr;
    std::size_t position_ = 0;
    int resets_ = 0;
};
