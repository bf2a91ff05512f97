/*
 * Builds and combines 4x4 transforms after the GL fixed-function calls, each element addressed as
 * (row, column). Builders start from the identity of the default constructor and set their
 * entries; degenerate arguments yield the identity. Products compose right to left, and the
 * inverse is built from the same twelve 2x2 minors as the determinant.
 */
#include "view/Matrix4.h"

#include <cmath>

namespace {

// The digits GL implementations use for the degree-to-radian conversion.
constexpr double kPi = 3.14159265358979323846;

// The 2x2 minors of the first two rows (s) and of the last two rows (c); the
// determinant and the adjugate are both sums of their products.
struct Minors {
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4& a)
        : s0(a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)),
          s1(a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0)),
          s2(a(0, 0) * a(1, 3) - a(0, 3) * a(1, 0)),
          s3(a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)),
          s4(a(0, 1) * a(1, 3) - a(0, 3) * a(1, 1)),
          s5(a(0, 2) * a(1, 3) - a(0, 3) * a(1, 2)),
          c0(a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0)),
          c1(a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0)),
          c2(a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0)),
          c3(a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1)),
          c4(a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1)),
          c5(a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2))
    {
    }

    double determinant() const
    {
        // Laplace expansion along the first two rows: each minor of those rows times the
        // complementary minor of the last two, with alternating signs.
        return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    }
};

}  // namespace

// Column-major order, which these values make the identity; fromColumnMajor stores its sixteen
// values as given.
Matrix4::Matrix4() : values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4 Matrix4::fromColumnMajor(const std::array<double, 16>& values)
{
    Matrix4 m;
    m.values_ = values;
    return m;
}

Matrix4 Matrix4::translation(double x, double y, double z)
{
    Matrix4 m;
    m(0, 3) = x;
    m(1, 3) = y;
    m(2, 3) = z;
    return m;
}

Matrix4 Matrix4::scaling(double x, double y, double z)
{
    Matrix4 m;
    m(0, 0) = x;
    m(1, 1) = y;
    m(2, 2) = z;
    return m;
}

Matrix4 Matrix4::rotation(double degrees, double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction; the identity stands for no rotation.
    if (length == 0.0)
        return {};
    x /= length;
    y /= length;
    z /= length;
    const double radians = degrees * kPi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double t = 1.0 - c;

    Matrix4 m;
    // The axis-angle rotation: 90 degrees about z gives c 0 and s 1, so m(0,1) = -1 and m(1,0) = 1
    // send x to y.
    m(0, 0) = x * x * t + c;
    m(0, 1) = x * y * t - z * s;
    m(0, 2) = x * z * t + y * s;
    m(1, 0) = y * x * t + z * s;
    m(1, 1) = y * y * t + c;
    m(1, 2) = y * z * t - x * s;
    m(2, 0) = z * x * t - y * s;
    m(2, 1) = z * y * t + x * s;
    m(2, 2) = z * z * t + c;
    return m;
}

Matrix4 Matrix4::ortho(double left, double right, double bottom, double top, double nearPlane,
                       double farPlane)
{
    // Any of these would divide by zero below, so the identity is returned instead.
    if (left == right || bottom == top || nearPlane == farPlane)
        return {};
    Matrix4 m;
    m(0, 0) = 2.0 / (right - left);
    m(1, 1) = 2.0 / (top - bottom);
    m(2, 2) = -2.0 / (farPlane - nearPlane);
    // Maps left..right and bottom..top onto -1..1, depth likewise but negated since the eye looks
    // down -z: -400..400 gives a scale of 1/400 and no offset.
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

Matrix4 Matrix4::perspective(double fovyDegrees, double aspect, double nearPlane, double farPlane)
{
    const double radians = fovyDegrees / 2.0 * kPi / 180.0;
    const double depth = farPlane - nearPlane;
    const double sine = std::sin(radians);
    if (depth == 0.0 || sine == 0.0 || aspect == 0.0)
        return {};
    // Cotangent of half the field of view; 30 degrees gives about 3.732, the scale of y per unit
    // of depth.
    const double cotangent = std::cos(radians) / sine;

    Matrix4 m;
    m(0, 0) = cotangent / aspect;
    m(1, 1) = cotangent;
    m(2, 2) = -(farPlane + nearPlane) / depth;
    // These two entries make w equal to -z, so dividing by w shrinks distant points.
    m(3, 2) = -1.0;
    m(2, 3) = -2.0 * nearPlane * farPlane / depth;
    m(3, 3) = 0.0;
    return m;
}

Matrix4 Matrix4::operator*(const Matrix4& right) const
{
    Matrix4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += (*this)(row, k) * right(k, column);
            product(row, column) = sum;
        }
    }
    return product;
}

Vec4 Matrix4::operator*(const Vec4& v) const
{
    Vec4 result{};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k)
            result[row] += (*this)(row, k) * v[k];
    }
    return result;
}

double Matrix4::determinant() const
{
    return Minors(*this).determinant();
}

Matrix4 Matrix4::inverted() const
{
    const Minors m(*this);
    const double det = m.determinant();
    // Only an exact zero counts as singular, and then the matrix itself is returned, not the
    // identity.
    if (det == 0.0)
        return *this;
    const Matrix4& a = *this;

    Matrix4 b;
    // Each entry is a cofactor, read transposed, over the determinant; every 3x3 cofactor is three
    // entries times 2x2 minors already computed.
    b(0, 0) = (a(1, 1) * m.c5 - a(1, 2) * m.c4 + a(1, 3) * m.c3) / det;
    b(0, 1) = (-a(0, 1) * m.c5 + a(0, 2) * m.c4 - a(0, 3) * m.c3) / det;
    b(0, 2) = (a(3, 1) * m.s5 - a(3, 2) * m.s4 + a(3, 3) * m.s3) / det;
    b(0, 3) = (-a(2, 1) * m.s5 + a(2, 2) * m.s4 - a(2, 3) * m.s3) / det;

    b(1, 0) = (-a(1, 0) * m.c5 + a(1, 2) * m.c2 - a(1, 3) * m.c1) / det;
    b(1, 1) = (a(0, 0) * m.c5 - a(0, 2) * m.c2 + a(0, 3) * m.c1) / det;
    b(1, 2) = (-a(3, 0) * m.s5 + a(3, 2) * m.s2 - a(3, 3) * m.s1) / det;
    b(1, 3) = (a(2, 0) * m.s5 - a(2, 2) * m.s2 + a(2, 3) * m.s1) / det;

    b(2, 0) = (a(1, 0) * m.c4 - a(1, 1) * m.c2 + a(1, 3) * m.c0) / det;
    b(2, 1) = (-a(0, 0) * m.c4 + a(0, 1) * m.c2 - a(0, 3) * m.c0) / det;
    b(2, 2) = (a(3, 0) * m.s4 - a(3, 1) * m.s2 + a(3, 3) * m.s0) / det;
    b(2, 3) = (-a(2, 0) * m.s4 + a(2, 1) * m.s2 - a(2, 3) * m.s0) / det;

    b(3, 0) = (-a(1, 0) * m.c3 + a(1, 1) * m.c1 - a(1, 2) * m.c0) / det;
    b(3, 1) = (a(0, 0) * m.c3 - a(0, 1) * m.c1 + a(0, 2) * m.c0) / det;
    b(3, 2) = (-a(3, 0) * m.s3 + a(3, 1) * m.s1 - a(3, 2) * m.s0) / det;
    b(3, 3) = (a(2, 0) * m.s3 - a(2, 1) * m.s1 + a(2, 2) * m.s0) / det;
    return b;
}
