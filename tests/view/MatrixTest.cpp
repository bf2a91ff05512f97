/*
 * Checks Matrix4 against the matrices GL's own calls build. The factory values are compared in
 * column-major order. It also covers rotation about an axis of any length, the order in which
 * products act, and inversion, including a singular matrix that inversion leaves as it is.
 */
#include "view/Matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void expectMatrixNear(const Matrix4& actual, const std::array<double, 16>& expected)
{
    // Compares all sixteen stored values in storage order, each within 1e-12.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.values()[i], expected[i], 1e-12) << "element " << i;
}

void expectVecNear(const Vec4& actual, const Vec4& expected)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
}

// The column-major values GL itself leaves on the stack for these calls.
TEST(Matrix4, FactoriesMatchTheGlMatricesInGlLayout)
{
    // The cotangent of half the 30-degree field of view.
    const double f = 1.0 / std::tan(15.0 * std::numbers::pi / 180.0);
    struct Case {
        const char* call;
        Matrix4 matrix;
        std::array<double, 16> expected;
    };
    // Perspective with near 1 and far 50 puts (far + near) / (near - far) = -51/49 at element 10,
    // -1 at element 11, and 2 * far * near / (near - far) = -100/49 at element 14. Translations
    // sit in elements 12 to 14.
    const Case cases[] = {
        {"gluPerspective(30, 2, 1, 50)", Matrix4::perspective(30, 2, 1, 50),
         {f / 2, 0, 0, 0, 0, f, 0, 0, 0, 0, -51.0 / 49, -1, 0, 0, -100.0 / 49, 0}},
        {"glOrtho(-200, 200, -100, 100, 1, 10000)", Matrix4::ortho(-200, 200, -100, 100, 1, 10000),
         {1.0 / 200, 0, 0, 0, 0, 1.0 / 100, 0, 0, 0, 0, -2.0 / 9999, 0, 0, 0, -10001.0 / 9999, 1}},
        {"glOrtho(0, 400, 0, 100, -1, 1)", Matrix4::ortho(0, 400, 0, 100, -1, 1),
         {1.0 / 200, 0, 0, 0, 0, 1.0 / 50, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1}},
        {"glTranslated(1, 2, 3)", Matrix4::translation(1, 2, 3),
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        expectMatrixNear(c.matrix, c.expected);
    }
}

TEST(Matrix4, RotationTurnsCounterClockwiseAboutAnAxisOfAnyLength)
{
    // A quarter turn about +z takes x to y.
    expectVecNear(Matrix4::rotation(90, 0, 0, 2) * Vec4{1, 0, 0, 1}, {0, 1, 0, 1});
    // A third of a turn about the diagonal cycles the axes x -> y -> z -> x.
    const Matrix4 cycle = Matrix4::rotation(120, 3, 3, 3);
    // With w = 0 the vectors act as directions; the rotation still cycles them, having no
    // translation part.
    expectVecNear(cycle * Vec4{1, 0, 0, 0}, {0, 1, 0, 0});
    expectVecNear(cycle * Vec4{0, 1, 0, 0}, {0, 0, 1, 0});
    expectVecNear(cycle * Vec4{0, 0, 1, 0}, {1, 0, 0, 0});
}

TEST(Matrix4, ProductsApplyTheRightFactorFirst)
{
    // As with GL: translate, then scale means the scale acts on the point first.
    const Matrix4 m = Matrix4::translation(10, 0, 0) * Matrix4::scaling(2, 3, 4);
    // Scaling (1,1,1) gives (2,3,4), and the translation then adds 10 to x.
    expectVecNear(m * Vec4{1, 1, 1, 1}, {12, 3, 4, 1});
}

TEST(Matrix4, InverseUndoesAGeneralMatrix)
{
    const Matrix4 m = Matrix4::perspective(30, 1.5, 1, 50) * Matrix4::translation(0.1, -0.2, -3)
                      * Matrix4::rotation(33, 1, 0, 0) * Matrix4::rotation(-71, 0, 1, 0)
                      * Matrix4::scaling(0.01, 0.02, 0.005);
    // A zero determinant would leave inverted returning the matrix itself, so the identity checks
    // below need it to be non-zero.
    ASSERT_NE(m.determinant(), 0.0);
    const Matrix4 identity;
    expectMatrixNear(m * m.inverted(), identity.values());
    expectMatrixNear(m.inverted() * m, identity.values());

    // A translation has determinant 1, so the product keeps the scaling's 2 * 3 * 4 = 24.
    EXPECT_DOUBLE_EQ((Matrix4::scaling(2, 3, 4) * Matrix4::translation(5, 6, 7)).determinant(), 24.0);
}

TEST(Matrix4, SingularMatrixIsLeftUnchanged)
{
    Matrix4 flat = Matrix4::scaling(2, 3, 0);
    // An entry off the diagonal makes this more than a plain scaling, while the zero z scale keeps
    // the determinant at 0.
    flat(0, 3) = 5;
    ASSERT_EQ(flat.determinant(), 0.0);
    // Inverting a matrix with no inverse returns a matrix equal to the original.
    EXPECT_EQ(flat.inverted(), flat);
}

}  // namespace
