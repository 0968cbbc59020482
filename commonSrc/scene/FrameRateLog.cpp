/*
 * Writes three numbers as one line to a log file, opening and closing it within the call so that
 * no handle is kept.
 */
#include "commonSrc/scene/FrameRateLog.h"

#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/FileManager.h"
#include "commonSrc/scene/FormatLine.h"

void WriteFPS(Engine* engine, std::int32_t a, std::int32_t b, std::int32_t c) {
    if (engine == nullptr || engine->fileManager == nullptr) return;
    FileManager& files = *engine->fileManager;
    FileHandle file = files.Open("fps.log", kOpenUpdate);
    // Create mode is tried only when update mode gives no file.
    if (file == kNoFile) file = files.Open("fps.log", kOpenCreate);
    if (file == kNoFile) return;
    const std::string line = FormatLine("%d %d %d \n", a, b, c);
    files.Write(file, std::span<const char>(line.data(), line.size()));
    files.Close(file);
}
