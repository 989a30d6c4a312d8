/*
 * Defines the row-major 3x3 matrix type used by the colour conversions, with a matrix-vector
 * product and an inverse.
 */
#pragma once

#include <array>

// 3x3 matrices for the colour-space conversions; constexpr so that derived
// matrices (inverses, products) are computed once by the compiler.
namespace zuna::theme {

using Mat3 = std::array<std::array<double, 3>, 3>;

// The matrix is row-major: component i of the result is row i of m dotted with v.
constexpr std::array<double, 3> operator*(const Mat3& m, const std::array<double, 3>& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Inverts by cofactors. c00, c01 and c02 are the cofactors of row 0; they expand the determinant
// along that row and also form the first column of the inverse.
constexpr Mat3 inverse(const Mat3& m) {
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    // m must be invertible. Each entry of the result is the cofactor at the transposed position,
    // scaled by 1/det.
    const double s = 1.0 / det;
    return {{{c00 * s, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * s,
              (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * s},
             {c01 * s, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * s,
              (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * s},
             {c02 * s, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * s,
              (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * s}}};
}

}  // namespace zuna::theme
