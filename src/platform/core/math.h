/*
 * Does plain float arithmetic on small values and holds no shared state, so calls need no order.
 * The Mathf scalars come first because the clamped vector and colour blends pass their factor
 * through Clamp01. Vector2 and Vector3 convert into each other implicitly, so the point tests of
 * Rect and Bounds accept either. Binary operators return new values, while the compound
 * assignments change the left side in place.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, colours, rects, bounds.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kw {

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = 1e-6f;
// A NaN fails both tests and comes back unchanged. The low bound is tested first, so with crossed
// bounds Clamp(1, 5, 3) gives 5.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is clamped first, so overshoot stops at the end: Lerp(10, 20, 1.5) gives 20, where
// LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. A falling range works too: InverseLerp(10, 0,
// 4) is (4 - 10) / (0 - 10) = 0.6.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Within reach the target itself is returned, so repeated calls land on it exactly and do not
  // swing around it. With a step of 3 towards 10, 5 gives 8 and 8 gives 10.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude but never drops below 8e-6, so values near zero
  // can still match. Around 1000 it is 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// floor rounds down, so a negative t wraps back from the end: Repeat(-1, 3) is -1 + 3 = 2. The
// clamp catches a rounding error that would leave the range. A length of zero gives NaN.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// std::fmod(x, y) for x >= 0 and y > 0, bit for bit, without the library's loop over the gap
// between the exponents (clips run for minutes). The remainder of two floats is a float; here
// every step is exact in double: q * y has at most 52 bits, x - q * y is a multiple of y's last
// bit below 2y, and a quotient rounded to the next whole number is put right by one y.
inline float PositiveFmod(float x, float y) {
  const double ratio = static_cast<double>(x) / static_cast<double>(y);
  // The test is negated so that a NaN ratio, as from 0 / 0, also goes to the library. The upper
  // bound keeps q within 28 bits, which together with the 24 bits of y makes the product exact.
  if (!(ratio >= 0 && ratio < 0x1p28)) return std::fmod(x, y);
  // For 7.5 and 2 the ratio is 3.75, q is 3 and r is 7.5 - 6 = 1.5.
  const auto q = static_cast<double>(static_cast<int64_t>(ratio));  // the floor, as it is not negative
  double r = static_cast<double>(x) - q * static_cast<double>(y);
  if (r < 0) r += static_cast<double>(y);
  else if (r >= static_cast<double>(y)) r -= static_cast<double>(y);
  return static_cast<float>(r);
}
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, with no tolerance, so two values reached by different sums may
  // differ in the last bit.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  // A length of 1e-5 or less gives the zero vector instead of dividing by almost nothing, so the
  // result is not sure to have length 1. (3, 4) has length 5 and gives (0.6, 0.8).
  Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d = target - cur;
    float m = d.Magnitude();
    // The m == 0 test matters for a negative maxDelta, where the first test fails and d / m would
    // be 0 / 0. Otherwise a negative maxDelta moves away from the target.
    if (m <= maxDelta || m == 0) return target;
    return cur + d / m * maxDelta;
  }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // z becomes 0 here and is dropped by the conversion below, so a trip through Vector2 loses the
  // depth.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines we know
  constexpr operator Vector2() const { return {x, y}; }     // NOLINT
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Counts z as well, so two points with equal x and y but different depth are apart here and not
  // in Vector2::Distance.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Linear RGBA in [0, 1].
struct Color {
  // A default Color is opaque white, so multiplying by it changes nothing.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // 0xRRGGBB or 0xRRGGBBAA when withAlpha.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Just the low 24 bits are read, and alpha comes from the second argument. 0xFF8000 gives r =
    // 1, g = 128 / 255 (about 0.502) and b = 0.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color Rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Alpha is scaled along with the colour, so halving a colour halves its opacity too. Nothing is
  // clamped.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // A t outside 0 to 1 extrapolates, so channels can leave [0, 1]; R8 and its siblings clamp them
  // on the way to bytes.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Clamping first keeps a value such as 1.5 at 255 instead of letting it wrap in the byte.
  // Rounding to nearest, not truncating, brings a byte given to Rgba8 back unchanged.
  uint8_t R8() const { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(r) * 255)); }
  uint8_t G8() const { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(g) * 255)); }
  uint8_t B8() const { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(b) * 255)); }
  uint8_t A8() const { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(a) * 255)); }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on a border shared by two rects is in both.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    // The comparisons are strict, so rects that just touch do not overlap: x from 0 to 2 against x
    // from 2 to 4 fails on 2 > 2.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Centre and half-size, like the bounds of a collider or a tilemap.
struct Bounds {
  Vector3 center;
  Vector3 extents;
  constexpr Vector3 size() const { return extents * 2; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // z is ignored, and points on the edges are inside.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  constexpr bool Intersects(const Bounds& o) const {
    // Boxes meet on an axis when their centres are no further apart than the summed half-sizes.
    // Touching counts, unlike in Rect::Overlaps: centres 0 and 3 with extents 1 and 2 pass. z is
    // not compared.
    return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
           std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
  }
  // Corners (0, 0) and (4, 2) give centre (2, 1) and extents (2, 1). Corners swapped in x or y
  // give a negative extent, and Contains then fails for every point.
  static constexpr Bounds FromMinMax(Vector3 mn, Vector3 mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
};

}  // namespace kw
