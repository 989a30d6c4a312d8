/*
 * Replays a recorded transform into a 4x4 matrix. fromJson reads a constructor call and a list of
 * operation calls, dropping operations that are not records. replay builds the starting matrix
 * with construct, then for each operation either writes one entry directly ("set_entry") or
 * multiplies the running matrix on the right by the operation's matrix. Missing or unusable
 * arguments fall back to defaults, 0 for offsets and angles and 1 for scale factors. An unknown
 * constructor or operation name raises ZunaError.
 */
#include "matrix4.h"

#include <cmath>

#include "numbers.h"
#include "record.h"
#include "utils/error.h"

namespace zuna {

namespace {

// A missing name keeps defaultName and non-list args leave the list empty; operations pass "" as
// the default, which operand then rejects as unsupported.
Matrix4Call callFrom(const Value& value, std::string_view defaultName) {
    Matrix4Call call{std::string(defaultName), {}};
    if (const Value& name = field(value, "name"); !name.isNil()) call.name = textOf(name);
    if (const Value& args = field(value, "args"); args.isList()) call.args = args.list();
    return call;
}

// Index past the end or an unparsable argument both give the default: with args [5], arg(call, 1,
// 0) is 0.
double arg(const Matrix4Call& call, size_t i, double defaultValue) {
    return i < call.args.size() ? parseDouble(call.args[i], defaultValue) : defaultValue;
}

// parseInt truncates floats, so an index given as 2.9 becomes 2.
int intArg(const Matrix4Call& call, size_t i) {
    return i < call.args.size() ? static_cast<int>(parseInt(call.args[i], 0)) : 0;
}

// Entries off the diagonal and (3, 3) keep their identity values, so w stays 1.
Matrix4 diagonal(double x, double y, double z) {
    Matrix4 d;
    d.setEntry(0, 0, x);
    d.setEntry(1, 1, y);
    d.setEntry(2, 2, z);
    return d;
}

// Offsets go in column 3, which the column-major layout stores in elements 12, 13 and 14.
Matrix4 translation(double x, double y, double z) {
    Matrix4 t;
    t.setEntry(0, 3, x);
    t.setEntry(1, 3, y);
    t.setEntry(2, 3, z);
    return t;
}

// A rotation by angle in the plane of axes i and j (about the third axis).
Matrix4 rotation(int i, int j, double angle) {
    // With i = 0, j = 1 and angle pi/2, c is 0 and s is 1, so the point (1, 0) goes to (0, 1).
    Matrix4 r;
    const double c = std::cos(angle), s = std::sin(angle);
    r.setEntry(i, i, c);
    r.setEntry(i, j, -s);
    r.setEntry(j, i, s);
    r.setEntry(j, j, c);
    return r;
}

Matrix4 construct(const Matrix4Call& ctor) {
    const std::string& n = ctor.name;
    if (n == "identity") return Matrix4{};
    if (n == "translation_values")
        return translation(arg(ctor, 0, 0), arg(ctor, 1, 0), arg(ctor, 2, 0));
    if (n == "diagonal3_values") return diagonal(arg(ctor, 0, 1), arg(ctor, 1, 1), arg(ctor, 2, 1));
    if (n == "rotation_z") return rotation(0, 1, arg(ctor, 0, 0));
    if (n == "skew_x" || n == "skew_y") {
        Matrix4 skew;
        // skew_x puts tan(angle) at (0, 1), so x' = x + tan(angle) * y; skew_y mirrors that for y.
        const double t = std::tan(arg(ctor, 0, 0));
        if (n == "skew_x")
            skew.setEntry(0, 1, t);
        else
            skew.setEntry(1, 0, t);
        return skew;
    }
    throw ZunaError("Unsupported Matrix4 constructor: " + n);
}

Matrix4 scaling(const Matrix4Call& op) {
    // The argument count picks the form: [] is the identity, [2] scales all three axes by 2, [2,
    // 3] leaves z at 1, and arguments past the third are ignored.
    switch (op.args.size()) {
        case 0:
        case 1: {
            const double s = arg(op, 0, 1);
            return diagonal(s, s, s);
        }
        case 2:
            return diagonal(arg(op, 0, 1), arg(op, 1, 1), 1);
        default:
            return diagonal(arg(op, 0, 1), arg(op, 1, 1), arg(op, 2, 1));
    }
}

// The matrix an operation multiplies in.
Matrix4 operand(const Matrix4Call& op) {
    const std::string& n = op.name;
    if (n == "translate") return translation(arg(op, 0, 0), arg(op, 1, 0), arg(op, 2, 0));
    if (n == "scale") return scaling(op);
    if (n == "rotate_x") return rotation(1, 2, arg(op, 0, 0));
    if (n == "rotate_y") return rotation(2, 0, arg(op, 0, 0));
    if (n == "rotate_z") return rotation(0, 1, arg(op, 0, 0));
    if (n == "multiply") {
        // The first argument is a nested recording replayed recursively; with no arguments the nil
        // value makes fromJson raise "matrix must be a map".
        return Matrix4Recording::fromJson(op.args.empty() ? Value() : op.args[0]).replay();
    }
    throw ZunaError("Unsupported Matrix4 operation: " + n);
}

}  // namespace

// Every entry of out is written, so its identity start does not leak into the product.
Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += entry(row, k) * other.entry(k, column);
            out.setEntry(row, column, sum);
        }
    }
    return out;
}

Matrix4Recording Matrix4Recording::fromJson(const Value& value) {
    if (!value.isMap()) throw ZunaError("matrix must be a map");
    Matrix4Recording recording;
    recording.ctor = callFrom(field(value, "ctor"), "identity");
    if (const Value& ops = field(value, "ops"); ops.isList()) {
        for (const Value& op : ops.list()) {
            if (op.isMap()) recording.ops.push_back(callFrom(op, ""));
        }
    }
    return recording;
}

Matrix4 Matrix4Recording::replay() const {
    Matrix4 matrix = construct(ctor);
    for (const Matrix4Call& op : ops) {
        if (op.name == "set_entry") {
            const int row = intArg(op, 0), column = intArg(op, 1);
            // The bounds are checked before setEntry because column * 4 + row would otherwise
            // index outside the 16 elements.
            if (row < 0 || row > 3 || column < 0 || column > 3) {
                throw ZunaError("Matrix4 entry out of range: " + std::to_string(row) + ", " +
                                std::to_string(column));
            }
            matrix.setEntry(row, column, arg(op, 2, 0));
            continue;
        }
        // Multiplying on the right makes later operations act first: [translate 10, scale 2] sends
        // the point (1, 0, 0) to (2, 0, 0) and then to (12, 0, 0).
        matrix = matrix * operand(op);
    }
    return matrix;
}

}  // namespace zuna
