#pragma once
// printf-style formatting of the loaders' log lines and error reasons.

#include <string>

/// The formatted text, cut at 255 bytes.
[[nodiscard]] std::string FormatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
