#pragma once

#include <array>
#include <string>
#include <vector>

#include "models/value.h"

namespace zuna {

// A 4x4 transform in column-major order: entry (row, column) is at
// column * 4 + row, so the translation sits in elements 12, 13 and 14.
struct Matrix4 {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double entry(int row, int column) const { return m[column * 4 + row]; }
    void setEntry(int row, int column, double value) { m[column * 4 + row] = value; }

    // this * other: other acts first on a point, as the operations of a
    // recording act in the coordinates that the earlier ones set up.
    Matrix4 operator*(const Matrix4& other) const;
    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

// One recorded call: a constructor or operation name and its arguments.
struct Matrix4Call {
    std::string name;
    List args{};
};

// A transform written by the Python program as a constructor call followed
// by operation calls, replayed here into a matrix.
struct Matrix4Recording {
    Matrix4Call ctor{"identity", {}};
    std::vector<Matrix4Call> ops;

    // {"ctor": call, "ops": [call, ...]}, each call {"name": text, "args":
    // list}. Raises ZunaError "matrix must be a map" for any other value.
    static Matrix4Recording fromJson(const Value& value);

    // Raises ZunaError for an unknown constructor or operation.
    Matrix4 replay() const;
};

}  // namespace zuna
