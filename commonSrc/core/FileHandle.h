#pragma once
// The handle of a file that the host holds for the library.

#include <cstdint>

/// The host's file handle plus one, so that 0 always means no file. Handed out by the file manager's
/// `Open` and by the host interface's `fopen`.
using FileHandle = std::int32_t;

/// The handle of no file: what a failed open returns.
inline constexpr FileHandle kNoFile = 0;
