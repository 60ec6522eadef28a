/*
 * Plain float arithmetic on values, with no shared state. The interpolation helpers differ in one
 * way that matters to callers: those on Vector3 and Color use t as given, while the Mathf ones
 * limit it to 0..1 first.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours and the few
// interpolation helpers the game uses.
#include <algorithm>
#include <cmath>

struct Vector2 {
    float x = 0, y = 0;
    Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Equality is exact per component with no tolerance, so computed values that differ by
    // rounding compare unequal.
    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    bool operator==(const Vector3&) const = default;
    // Component-wise product, used for scales.
    Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // A t outside 0..1 overshoots: from x = 0 to x = 10, t = 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    // The default is opaque white, which leaves a texture unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
};

namespace Mathf {
inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// lo must not be greater than hi, as std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Hermite ease between from and to: t is clamped to 0..1, then 3t^2 - 2t^3.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The slope is zero at both ends, so motion starts and stops gently. For t = 0.25 this gives
    // 0.0625 * 2.5 = 0.15625, so easing from 10 to 20 returns 11.5625.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
}  // namespace Mathf
