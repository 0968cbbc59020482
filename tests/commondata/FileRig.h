#pragma once
// The engine's real file manager over a host whose files live in a temporary folder, and the common
// data reading and writing through it. `Restart` ends the program's file layer and starts a new one
// over the same folder.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFileManager.h"
#include "game/shell/CommonModuleData.h"
#include "tests/commondata/SaveFolderHost.h"

class FileRig {
public:
    FileRig() { Restart(); }
    FileRig(const FileRig&) = delete;
    FileRig& operator=(const FileRig&) = delete;
    ~FileRig() {
        data.reset();
        files.reset();
        host.reset();
    }

    /// A new host, file manager and common data over the same folder.
    void Restart() {
        data.reset();
        files.reset();
        host.reset();
        host = std::make_unique<SaveFolderHost>(folder.path());
        files = std::make_unique<PCFileManager>();
        engine.fileManager = files.get();
        data = std::make_unique<CCommonModuleData>();
        data->engine = &engine;
    }

    void Put(std::string_view name, std::string_view contents) const { host->Put(name, contents); }
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const { return host->Get(name); }
    /// Every handle the settings code opened has been closed, in the file manager and on the host.
    [[nodiscard]] bool AllClosed() const { return files->openHandles().empty() && host->OpenHandles() == 0; }

    TemporaryFolder folder;
    Engine engine;
    std::unique_ptr<SaveFolderHost> host;
    std::unique_ptr<PCFileManager> files;
    std::unique_ptr<CCommonModuleData> data;
};
