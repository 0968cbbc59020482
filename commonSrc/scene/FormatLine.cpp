/*
 * Formats printf arguments into a fixed stack buffer, so longer text is cut, not overrun.
 */
#include "commonSrc/scene/FormatLine.h"

#include <array>
#include <cstdarg>
#include <cstdio>

std::string FormatLine(const char* format, ...) {
    std::array<char, 256> line{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    return line.data();
}
