#pragma once
// A host whose files live in a save folder on disk (SaveFolder.h), for tests of the game's settings
// files through the engine's real file manager. Installs itself as the current host while it exists.
// A second host over the same folder sees what the first one stored: a restart of the program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/QuietHost.h"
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

/// Serves the file upcalls from the folder; every other upcall answers nothing.
class SaveFolderHost : public QuietHost {
public:
    explicit SaveFolderHost(const std::filesystem::path& folder);

    int fopen(const char* name, int mode) override;
    void fclose(int handle) override;
    int fseek(int handle, int offset, int whence) override;
    int fread(int handle, char* dest, int length) override;
    int fwrite(int handle, const char* src, int length) override;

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
