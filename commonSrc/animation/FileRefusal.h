#pragma once
// The animation readers' way of refusing a file: a one-line reason, printf-style.

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

/// Stores the formatted reason (cut at 255 bytes) in `error` and returns false.
[[gnu::format(printf, 2, 3)]] inline bool Refuse(std::string& error, const char* format, ...) {
    std::array<char, 256> line{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    error = line.data();
    return false;
}
