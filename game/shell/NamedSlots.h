#pragma once
// A fixed array of small shared values whose elements are reached by name only.

#include <array>
#include <cstddef>

/// `N` values of type `T`, indexed by the enumeration `Name` and by nothing else, so that every use
/// says which element it means. Elements without a name exist but cannot be reached. All start at 0.
template <typename Name, typename T, std::size_t N>
class NamedSlots {
public:
    [[nodiscard]] constexpr T& operator[](Name name) { return values_[Index(name)]; }
    [[nodiscard]] constexpr const T& operator[](Name name) const { return values_[Index(name)]; }
    /// Every element back to 0.
    constexpr void Clear() { values_.fill(T{}); }

private:
    [[nodiscard]] static constexpr std::size_t Index(Name name) { return static_cast<std::size_t>(name); }

    std::array<T, N> values_{};
};
