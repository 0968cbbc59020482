#pragma once
// The string encoding that JNI's string constructor takes.

#include <string_view>

/// Whether `text` is valid modified UTF-8: well-formed sequences of one to three bytes without
/// overlong forms, no zero byte (a terminator ends the text before it). Characters beyond the basic
/// plane need a surrogate pair, so four-byte sequences are refused. JNI must not be handed anything
/// else.
[[nodiscard]] bool IsModifiedUtf8(std::string_view text);
