#pragma once

#include <array>

// A homogeneous point or direction (x, y, z, w).
using Vec4 = std::array<double, 4>;

// A 4x4 matrix of doubles stored column by column, the layout glLoadMatrixd
// takes, so the renderer can hand `data()` straight to GL. The factories build
// exactly the matrices glOrtho, gluPerspective, glRotated, glScaled and
// glTranslated multiply onto the current matrix, which lets the camera
// compute its frame without a GL context.
class Matrix4 {
public:
    // The identity.
    Matrix4();

    static Matrix4 fromColumnMajor(const std::array<double, 16>& values);

    static Matrix4 translation(double x, double y, double z);
    static Matrix4 scaling(double x, double y, double z);
    // Rotation by `degrees` counter-clockwise about the axis (x, y, z), which
    // need not be of unit length. A zero axis gives the identity.
    static Matrix4 rotation(double degrees, double x, double y, double z);
    // Parallel projection of the box left..right, bottom..top, -near..-far.
    // GL refuses an empty box and keeps its matrix; the identity does the same
    // to the product.
    static Matrix4 ortho(double left, double right, double bottom, double top,
                         double nearPlane, double farPlane);
    // Central projection with the vertical field of view `fovyDegrees`. As
    // with GLU, degenerate arguments (zero aspect, zero depth range, zero
    // angle) give the identity.
    static Matrix4 perspective(double fovyDegrees, double aspect, double nearPlane,
                               double farPlane);

    double operator()(int row, int column) const { return values_[column * 4 + row]; }
    double& operator()(int row, int column) { return values_[column * 4 + row]; }
    const double* data() const { return values_.data(); }
    const std::array<double, 16>& values() const { return values_; }

    Matrix4 operator*(const Matrix4& right) const;
    Vec4 operator*(const Vec4& v) const;

    double determinant() const;
    // The adjugate divided by the determinant. A matrix whose determinant is
    // exactly zero has no inverse and is returned unchanged.
    Matrix4 inverted() const;

    friend bool operator==(const Matrix4&, const Matrix4&) = default;

private:
    std::array<double, 16> values_;
};
