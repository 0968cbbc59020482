#pragma once
// The engine's and the game's log functions. This build writes nothing: the message texts exist as
// literals only, and the arguments are still checked against the format.

/// Debug, information, warning, error and verbose messages, printf-style. They print nothing.
[[gnu::format(printf, 1, 2)]] inline void LOGD(const char* /*format*/, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOGI(const char* /*format*/, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOGW(const char* /*format*/, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOGE(const char* /*format*/, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOGV(const char* /*format*/, ...) {}
