/*
 * Forwards messages to LOGD and keeps the file manager pointer that the engine holds at
 * construction.
 */
#include "commonSrc/core/LogManager.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Log.h"

LogManager::LogManager(Engine* engineIn)
    : fileManager(engineIn != nullptr ? engineIn->fileManager : nullptr), engine(engineIn) {}

void LogManager::Log(std::string_view text, bool /*flag*/) {
    // The explicit length is needed because a string_view need not end in a null byte.
    LOGD("%.*s", static_cast<int>(text.size()), text.data());
}

void LogManager::Log(char c, bool /*flag*/) { LOGD("%c", c); }
