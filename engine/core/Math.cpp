#include "engine/core/Math.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float len = axis.magnitude();
    if (len == 0) return identity();
    axis = axis / len;
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // The same few turns are asked for again and again (a hand of cards is laid out at the same angles
    // every fixed step), so the last answers are kept, keyed by the angles' bits. An unused slot holds
    // the turn by +0 about every axis, the identity: a true answer already.
    struct Kept {
        uint32_t bits[3];
        Quaternion q;
    };
    static thread_local std::array<Kept, 64> kept{};
    const uint32_t bits[3] = {std::bit_cast<uint32_t>(d.x), std::bit_cast<uint32_t>(d.y), std::bit_cast<uint32_t>(d.z)};
    Kept& slot = kept[((bits[0] * 0x9E3779B1u) ^ (bits[1] * 0x85EBCA77u) ^ (bits[2] * 0xC2B2AE3Du)) >> 26];
    if (slot.bits[0] == bits[0] && slot.bits[1] == bits[1] && slot.bits[2] == bits[2]) return slot.q;
    // Applied z first, then x, then y: q = qy * qx * qz. Most turns are about one axis: a turn of +0
    // about a unit axis is the identity to the bit, so its trigonometry is spared.
    auto about = [](float degrees, Vector3 axis) {
        return degrees == 0 && !std::signbit(degrees) ? identity() : AngleAxis(degrees, axis);
    };
    const Quaternion q = about(d.y, {0, 1, 0}) * about(d.x, {1, 0, 0}) * about(d.z, {0, 0, 1});
    slot = {{bits[0], bits[1], bits[2]}, q};
    return q;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vector3 t = cross(q, v) * 2.f;
    return v + t * w + cross(q, t);
}

static float NormalizeAngle(float deg) {
    float a = std::fmod(deg, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 359.9995f) a = 0;
    return a;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float sx = 2.f * (w * x - y * z);
    sx = Mathf::Clamp(sx, -1.f, 1.f);
    float ex, ey, ez;
    if (std::fabs(sx) > 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    }
    return {NormalizeAngle(ex * Mathf::Rad2Deg), NormalizeAngle(ey * Mathf::Rad2Deg),
            NormalizeAngle(ez * Mathf::Rad2Deg)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    if (r == Quaternion::identity()) {  // the rotation below gives these very numbers
        out.m[0][0] = s.x;
        out.m[1][1] = s.y;
        out.m[2][2] = s.z;
        out.m[3] = {t.x, t.y, t.z, 1};
        return out;
    }
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m[0] = {cx.x, cx.y, cx.z, 0};
    out.m[1] = {cy.x, cy.y, cy.z, 0};
    out.m[2] = {cz.x, cz.y, cz.z, 0};
    out.m[3] = {t.x, t.y, t.z, 1};
    return out;
}

Matrix4x4 Matrix4x4::TRSTimes(Vector3 t, Quaternion r, Vector3 s, const Matrix4x4& o) {
    const bool affine = o.m[0][3] == 0 && o.m[1][3] == 0 && o.m[2][3] == 0 && o.m[3][3] == 1;
    if (!(r == Quaternion::identity()) || !affine) return TRS(t, r, s) * o;
    // A scale and a move: the product's terms with a zero factor drop out (they only ever add a zero).
    Matrix4x4 out;
    const float scale[3] = {s.x, s.y, s.z}, move[3] = {t.x, t.y, t.z};
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) out.m[c][row] = scale[row] * o.m[c][row];
        out.m[3][row] = scale[row] * o.m[3][row] + move[row];
    }
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
            r.m[c][row] = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[2][1] * a[1][2]) -
                a[1][0] * (a[0][1] * a[2][2] - a[2][1] * a[0][2]) +
                a[2][0] * (a[0][1] * a[1][2] - a[1][1] * a[0][2]);
    Matrix4x4 r;
    if (det == 0) {  // a zero scale: no inverse; keep what can be kept (the translation)
        r.m[3] = {-a[3][0], -a[3][1], -a[3][2], 1};
        return r;
    }
    float inv = 1.f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[2][1] * a[1][2]) * inv;
    r.m[0][1] = (a[2][1] * a[0][2] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[1][1] * a[0][2]) * inv;
    r.m[1][0] = (a[2][0] * a[1][2] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[2][0] * a[0][2]) * inv;
    r.m[1][2] = (a[1][0] * a[0][2] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[2][0] * a[1][1]) * inv;
    r.m[2][1] = (a[2][0] * a[0][1] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[1][0] * a[0][1]) * inv;
    Vector3 t{a[3][0], a[3][1], a[3][2]};
    Vector3 it = r.MultiplyVector(t);
    r.m[3] = {-it.x, -it.y, -it.z, 1};
    return r;
}

}  // namespace engine
