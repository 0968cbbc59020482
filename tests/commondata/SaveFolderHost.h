#pragma once
// A host whose files live in a save folder on disk (SaveFolder.h), for tests of the game's settings
// files through the engine's real file manager. Installs itself as the current host while it exists.
// A second host over the same folder sees what the first one stored: a restart of the program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commonSrc/resource/HostInterface.h"
#include "tests/support/SaveFolder.h"

/// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class SaveFolderHost : public HostInterface {
public:
    explicit SaveFolderHost(const std::filesystem::path& folder);
    ~SaveFolderHost() override;

    int getResourceLoaderBufferSize() override { return 0; }
    bool selectResourceLoader(const char* /*name*/) override { return false; }
    bool resetResource() override { return false; }
    bool skipResourceBytes(int /*count*/) override { return false; }
    int readFromResource(std::uint8_t* /*dest*/, int /*length*/) override { return 0; }

    int fopen(const char* name, int mode) override;
    void fclose(int handle) override;
    int fseek(int handle, int offset, int whence) override;
    int fread(int handle, char* dest, int length) override;
    int fwrite(int handle, const char* src, int length) override;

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

    /// Writes a file directly, as an earlier run would have left it.
    void Put(std::string_view name, std::string_view contents) const;
    /// A file's bytes, or none when it does not exist.
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;
    [[nodiscard]] int OpenHandles() const { return saves_.OpenHandles(); }
    /// Every open from now on fails, as on a host that cannot store files.
    void RefuseOpens() { refuseOpens_ = true; }
    /// The next `count` opens fail, whatever their mode.
    void FailNextOpens(int count) { failOpens_ = count; }
    [[nodiscard]] int opens() const { return opens_; }

private:
    SaveFolder saves_;
    bool refuseOpens_ = false;
    int failOpens_ = 0;
    int opens_ = 0;
};
