#pragma once
// The key search shared by the bone and camera tracks.

#include <cstddef>
#include <cstdint>
#include <span>

/// The index of the key in force at `frame` in a list whose frames do not decrease: the last key
/// whose frame is not after `frame`, and key 0 before the second key (also before the first key,
/// and for a single key). The search starts at `cursor` when that key is not after `frame`, else at
/// key 0; the result is the same either way. The list must not be empty.
template <typename Key>
[[nodiscard]] std::size_t FindKey(std::span<const Key> keys, std::uint32_t frame, std::size_t cursor) {
    std::size_t i = cursor < keys.size() && keys[cursor].frame <= frame ? cursor : 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame)
        ++i;
    return i;
}

/// A key cursor of a track: `Lookup` with `update` set moves it to the key in force at `frame` and
/// gives that index; with `update` clear it gives the cursor's key without searching. An empty list
/// gives `kNoKey` and leaves the cursor alone.
template <typename Cursor>
struct KeyCursor {
    static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);

    template <typename Key>
    std::size_t Lookup(std::span<const Key> keys, std::uint32_t frame, bool update) {
        if (keys.empty()) return kNoKey;
        if (update) index = static_cast<Cursor>(FindKey(keys, frame, index));
        return index < keys.size() ? index : 0;
    }

    Cursor index = 0;
};
