/*
 * Checks Matrix4Recording, which rebuilds a matrix from a JSON record holding an optional
 * constructor followed by operations applied in order. It also checks the parsers for scale,
 * rotation, offset, flip and full transform details. replay parses and replays a literal. apply
 * maps a point with z = 0 through the matrix, and expectNear allows 1e-9 of rounding from the
 * trigonometric angles.
 */
#include "utils/parsers/transforms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/literal.h"
#include "utils/error.h"

namespace zuna {
namespace {

using test::lit;
using testing::ThrowsMessage;

Matrix4 replay(std::string_view literal) {
    return Matrix4Recording::fromJson(lit(literal)).replay();
}

// Where the matrix takes the point (x, y, 0).
Offset apply(const Matrix4& m, double x, double y) {
    // Column 3 supplies the translation, so entry takes row then column.
    return {m.entry(0, 0) * x + m.entry(0, 1) * y + m.entry(0, 3),
            m.entry(1, 0) * x + m.entry(1, 1) * y + m.entry(1, 3)};
}

void expectNear(Offset actual, Offset expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(MatrixRecordings, ScaleArgumentCounts) {
    // No arguments leave identity, and one argument scales all three axes. Two arguments set x and
    // y and leave z at 1.
    struct Case {
        const char* args;
        double x, y, z;
    } cases[] = {
        {"[]", 1, 1, 1},
        {"[2]", 2, 2, 2},
        {"[2, 3]", 2, 3, 1},
        {"[2, 3, 4]", 2, 3, 4},
    };
    for (const Case& c : cases) {
        const std::string literal =
            std::string(R"({"ops": [{"name": "scale", "args": )") + c.args + "}]}";
        const Matrix4 m = replay(literal);
        EXPECT_EQ(m.entry(0, 0), c.x) << c.args;
        EXPECT_EQ(m.entry(1, 1), c.y) << c.args;
        EXPECT_EQ(m.entry(2, 2), c.z) << c.args;
    }
}

TEST(MatrixRecordings, ConstructorsAndOperationsComposeInOrder) {
    // Translate then scale: the scale acts in the translated coordinates.
    expectNear(apply(replay(R"({"ctor": {"name": "translation_values", "args": [10, 20]},
                               "ops": [{"name": "scale", "args": [2]}]})"),
                     1, 1),
               {12, 22});
    // A quarter turn about z takes (1, 0) to (0, 1).
    expectNear(
        apply(replay(R"({"ctor": {"name": "rotation_z", "args": [1.5707963267948966]}})"), 1, 0),
        {0, 1});
    // One argument to diagonal3_values scales x only, so (1, 1) gives (3, 1).
    expectNear(apply(replay(R"({"ctor": {"name": "diagonal3_values", "args": [3]}})"), 1, 1),
               {3, 1});
    // Skewing by a quarter-pi angle adds y times its tangent, 1, to x, so (0, 1) gives (1, 1).
    expectNear(apply(replay(R"({"ctor": {"name": "skew_x", "args": [0.7853981633974483]}})"), 0, 1),
               {1, 1});
    // Only x is translated, by 5. The half turn first takes (1, 0) to (-1, 0), and the translation
    // then gives (4, 0).
    expectNear(apply(replay(R"({"ops": [{"name": "translate", "args": [5]},
                                        {"name": "rotate_z", "args": [3.141592653589793]}]})"),
                     1, 0),
               {4, 0});
    // Turning about x by half a turn mirrors y.
    expectNear(
        apply(replay(R"({"ops": [{"name": "rotate_x", "args": [3.141592653589793]}]})"), 1, 1),
        {1, -1});
    // The arguments are row, column, value.
    const Matrix4 entry = replay(R"({"ops": [{"name": "set_entry", "args": [3, 2, 0.001]}]})");
    EXPECT_EQ(entry.entry(3, 2), 0.001);
    // A nested recording is multiplied in; non-map operations are skipped.
    expectNear(apply(replay(R"({"ops": [5, {"name": "multiply", "args": [
                                  {"ctor": {"name": "translation_values", "args": [0, 7]}}]}]})"),
                     0, 0),
               {0, 7});
    // An empty record replays to the identity.
    EXPECT_EQ(replay("{}"), Matrix4{});
}

TEST(MatrixRecordings, Errors) {
    // A non-map record, unknown constructor or operation names, and multiply without a recording
    // argument all throw ZunaError with the messages shown.
    EXPECT_THAT([] { replay("[]"); }, ThrowsMessage<ZunaError>("matrix must be a map"));
    EXPECT_THAT([] { replay(R"({"ctor": {"name": "perspective"}})"); },
                ThrowsMessage<ZunaError>("Unsupported Matrix4 constructor: perspective"));
    EXPECT_THAT([] { replay(R"({"ops": [{"name": "shear"}]})"); },
                ThrowsMessage<ZunaError>("Unsupported Matrix4 operation: shear"));
    EXPECT_THAT([] { replay(R"({"ops": [{"name": "multiply"}]})"); },
                ThrowsMessage<ZunaError>("matrix must be a map"));
    // Row 4 lies outside the 4x4 matrix, so set_entry throws.
    EXPECT_THROW(replay(R"({"ops": [{"name": "set_entry", "args": [4, 0, 1]}]})"), ZunaError);
}

TEST(TransformDetailsParsing, NumbersAndRecords) {
    // A bare number is a uniform scale with centre alignment.
    EXPECT_EQ(parseScale(lit("2"))->scale, 2.0);
    EXPECT_EQ(parseScale(lit("2"))->alignment, Alignment::center());
    auto scale = parseScale(lit(R"({"scale_x": 2, "origin": [1, 2], "transform_hit_tests": false,
                                    "filter_quality": "high"})"));
    EXPECT_EQ(scale->scale, std::nullopt);
    EXPECT_EQ(scale->scaleX, 2.0);
    EXPECT_EQ(scale->origin, (Offset{1, 2}));
    EXPECT_EQ(scale->common, (TransformCommon{false, FilterQuality::High}));

    EXPECT_EQ(parseRotationDetails(lit("0.5"))->angle, 0.5);
    // A record without an angle gives angle 0.
    EXPECT_EQ(parseRotationDetails(lit(R"({"alignment": {"x": -1, "y": -1}})")),
              (RotationDetails{0, {-1, -1}}));
    // A list gives x and y, and a record with only x gives y 0.
    EXPECT_EQ(parseOffsetDetails(lit("[1, 2]")), (OffsetDetails{{1, 2}, {}}));
    EXPECT_EQ(parseOffsetDetails(lit(R"({"x": 3})")), (OffsetDetails{{3, 0}, {}}));
    EXPECT_EQ(parseFlipDetails(lit(R"({"flip_x": true})")), (FlipDetails{true}));

    auto matrix = parseTransformDetails(
        lit(R"({"matrix": {"ctor": {"name": "translation_values", "args": [4, 5]}}})"));
    // Index 12 of the flat storage holds the x translation, column 3 row 0 in column-major order.
    EXPECT_EQ(matrix->matrix.m[12], 4.0);
    EXPECT_EQ(matrix->alignment, std::nullopt);
    // A matrix that is not a map throws instead of returning nullopt.
    EXPECT_THROW(parseTransformDetails(lit(R"({"matrix": 1})")), ZunaError);

    // null and a non-numeric string give nullopt from every one of these parsers.
    for (const char* literal : {"null", R"("big")"}) {
        EXPECT_EQ(parseScale(lit(literal)), std::nullopt) << literal;
        EXPECT_EQ(parseRotationDetails(lit(literal)), std::nullopt) << literal;
        EXPECT_EQ(parseOffsetDetails(lit(literal)), std::nullopt) << literal;
        EXPECT_EQ(parseFlipDetails(lit(literal)), std::nullopt) << literal;
    }
}

}  // namespace
}  // namespace zuna
