#pragma once
// The engine's log service. Like the `LOGD` family it writes nothing in this build.

#include <span>
#include <string_view>

#include "commonSrc/core/FileHandle.h"

class Engine;
class FileManager;

/// Takes the engine's and the game's messages and drops them; the file slots stay empty. Owned by
/// the engine, which keeps it until just before the file manager.
class LogManager {
public:
    /// Keeps the engine and its file manager (borrowed); `engine` may be null.
    explicit LogManager(Engine* engine);
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    void SetAppFile(FileHandle /*file*/) {}
    void SetEngineFile(FileHandle /*file*/) {}
    void SetDumpFile(FileHandle /*file*/) {}

    /// Passes the text to `LOGD`.
    void Log(std::string_view text, bool flag = false);
    void Log(char c, bool flag = false);

    void Dump(std::span<const float> /*values*/, bool /*flag*/) {}
    void Dump(std::span<const int> /*values*/, bool /*flag*/) {}
    void Dump(int /*value*/, bool /*flag*/) {}
    void Dump(unsigned int /*value*/, bool /*flag*/) {}
    void Dump(std::string_view /*text*/, bool /*flag*/) {}

    FileManager* fileManager = nullptr;  ///< Borrowed from the engine.
    Engine* engine = nullptr;            ///< Borrowed.
    FileHandle appFile = kNoFile;
    FileHandle engineFile = kNoFile;
    FileHandle dumpFile = kNoFile;
};
