/*
 * Composes, applies and inverts affine transforms in two and three dimensions. A Matrix3x4 is
 * built by TRS, chained with operator*, and reduced to an Affine2D when only the picture plane
 * matters. In both types a product applies its right operand first, so a parent goes on the left
 * of its child.
 */
#pragma once
// 3D affine transform (rotation/scale 3x3 plus translation) used by Transform; the picture is the
// x-y plane, so drawing code reads the 2D part through ToAffine2D().
#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace kw {

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // A half turn has determinant 1 and is not mirrored; scaling by (-1, 1) gives -1 and is. A
  // collapsed transform, with 0, is not.
  bool IsMirrored() const { return Determinant() < 0; }
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The axis-aligned box around the mapped corners of r.
  Rect ApplyBounds(const Rect& r) const {
    // All four corners are needed because rotation can make any of them the extreme one. A quarter
    // turn (a 0, b 1, c -1, d 0) takes the box 0, 0, 2, 1 to -1, 0, 1, 2.
    const Vector2 c[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMin(), r.yMax()}), Apply({r.xMax(), r.yMax()}),
                          Apply({r.xMax(), r.yMin()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
};

struct Matrix3x4 {
  // Rows first, with the translation in column 3. The fourth row, 0 0 0 1, is implied and handled
  // by the code that multiplies.
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  // Rotation order of the engines we model on: z first, then x, then y (R = Ry * Rx * Rz).
  static Matrix3x4 TRS(Vector3 t, Vector3 eulerDeg, Vector3 s) {
    const float x = eulerDeg.x * Mathf::Deg2Rad, y = eulerDeg.y * Mathf::Deg2Rad, z = eulerDeg.z * Mathf::Deg2Rad;
    const float cx = Cos(x), sx = Sin(x), cy = Cos(y), sy = Sin(y), cz = Cos(z), sz = Sin(z);
    float r[3][3] = {{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
                     {cx * sz, cx * cz, -sx},
                     {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}};
    Matrix3x4 out;
    const float sc[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
      // Scales columns, not rows, so scale acts along the object's own axes before the rotation.
      for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * sc[j];
    }
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    return out;
  }
  Matrix3x4 operator*(const Matrix3x4& o) const {
    Matrix3x4 r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 4; ++j) {
        float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        // The right operand's translation has been turned and scaled by this matrix; its own
        // translation is added once, in the last column only.
        if (j == 3) v += m[i][3];
        r.m[i][j] = v;
      }
    }
    return r;
  }
  Vector3 MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // For directions and offsets: translation is left out.
  Vector3 MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  Matrix3x4 Inverse() const;
  // Drops the z row and column, so x and y match MultiplyPoint for points with z = 0. A half turn
  // about y gives a = -1 and shows up as mirrored.
  Affine2D ToAffine2D() const { return {m[0][0], m[1][0], m[0][1], m[1][1], m[0][3], m[1][3]}; }

 private:
  // Exact values at the quarter turns, so a mirror (y = 180) is an exact -1.
  static float Cos(float r) {
    float c = std::cos(r);
    // Float rounding leaves a residue of about 4e-8 for the cosine of 90 degrees; snapping it to 0
    // keeps it from leaking into the other axes.
    return std::fabs(c) < 1e-7f ? 0.0f : (std::fabs(std::fabs(c) - 1) < 1e-7f ? (c > 0 ? 1.0f : -1.0f) : c);
  }
  static float Sin(float r) {
    float s = std::sin(r);
    return std::fabs(s) < 1e-7f ? 0.0f : (std::fabs(std::fabs(s) - 1) < 1e-7f ? (s > 0 ? 1.0f : -1.0f) : s);
  }
};

inline Matrix3x4 Matrix3x4::Inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
              h = m[2][1], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Matrix3x4 r;
  // A collapsed matrix yields the identity, with no sign to the caller. The determinant is a
  // product of scales, so a uniform scale of 0.00001 gives 1e-15 and also ends here.
  if (std::fabs(det) < 1e-12f) return r;
  const float inv = 1.0f / det;
  float R[3][3] = {{A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv},
                   {B * inv, (a * i - c * g) * inv, -(a * f - c * d) * inv},
                   {C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) r.m[row][col] = R[row][col];
    // Undoes the translation after the rotation and scale are inverted, hence the inverted 3x3
    // applied to the negated offset.
    r.m[row][3] = -(R[row][0] * m[0][3] + R[row][1] * m[1][3] + R[row][2] * m[2][3]);
  }
  return r;
}

}  // namespace kw
