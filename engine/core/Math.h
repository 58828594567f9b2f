/*
 * Does the float arithmetic behind positions, colours and rotations. TRS packs a translation, a
 * rotation and a scale into one matrix, and products of matrices or quaternions chain such steps
 * with the right-hand operand acting first. The types' == compares floats exactly, while
 * Mathf::Approximately allows for rounding.
 */
#pragma once
// Small value types of the engine: vectors, rectangles, colours, rotations and affine matrices.
#include <array>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // The same vector with one part replaced.
    constexpr Vector2 WithX(float v) const { return {v, y}; }
    constexpr Vector2 WithY(float v) const { return {x, v}; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can stand where a Vector3 is wanted, at z = 0; the way back drops z
    // and must be spelled out.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // The same vector with one part replaced.
    constexpr Vector3 WithX(float v) const { return {v, y, z}; }
    constexpr Vector3 WithY(float v) const { return {x, v, z}; }
    constexpr Vector3 WithZ(float v) const { return {x, y, v}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // t is not clamped, so 1.5 overshoots b by half the distance; Mathf::Lerp does clamp.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// A rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Rotations are unit quaternions; Euler angles are degrees applied z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // The axis need not be of unit length; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(Vector3 degrees);
    // Angles come back in [0, 360), so -90 reads as 270. With x close to 90 or 270, y and z turn
    // about the same line: z is then reported as 0 and y carries the whole turn.
    Vector3 eulerAngles() const;
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    // Negating the vector part inverts a unit quaternion; at another length the result would be
    // wrongly scaled.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // q and -q are the same rotation but compare unequal.
    bool operator==(const Quaternion&) const = default;
};

// Column-major affine 4x4: m[col][row].
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    // Scales, then rotates, then moves: with t = (10, 0, 0), no rotation and s = (2, 2, 2), the
    // point (1, 0, 0) lands at (12, 0, 0).
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // TRS(t, r, s) * m, quicker when r is the identity (most of an interface), as exactly.
    static Matrix4x4 TRSTimes(Vector3 t, Quaternion r, Vector3 s, const Matrix4x4& m);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Takes the fourth row as 0, 0, 0, 1 and does no divide by w, so it does not suit a
    // perspective matrix.
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Relies on the matrix being affine. A zero determinant, as from a zero scale, gives a plain
    // move by the negated translation instead.
    Matrix4x4 Inverse() const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0, 1); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is 1e-5 up to magnitude 1 and grows with the larger value beyond it: 1000 and
// 1000.005 match, as 0.005 is below about 0.01.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::fmax(1.f, std::fmax(std::fabs(a), std::fabs(b))); }
}  // namespace Mathf

}  // namespace engine
