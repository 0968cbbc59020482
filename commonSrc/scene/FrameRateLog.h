#pragma once
// A debugging aid: appends three numbers to "fps.log" through the engine's file manager.

#include <cstdint>

class Engine;

/// Opens "fps.log" (update mode, else create mode), writes "a b c \n" and closes it. Does nothing
/// without a file manager or when neither mode opens the file.
void WriteFPS(Engine* engine, std::int32_t a, std::int32_t b, std::int32_t c);
