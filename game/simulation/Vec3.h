#pragma once
// The float vector of the ball's flight: metres, or metres per second, in the match frame.

/// Three single-precision components; a plain value copied freely.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    [[nodiscard]] constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    [[nodiscard]] constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    /// The length, its root taken in double precision.
    [[nodiscard]] float Magnitude() const;
    /// Divides each component by the length; a zero vector is left unchanged.
    void Normalize();
};
