/*
 * Finds the mean of a set of points and the perpendicular directions in which they spread most and
 * least. The covariance matrix is diagonalised by Jacobi rotations, which leave the variances on
 * its diagonal and the matching directions in the columns of the gathered rotations. These are
 * then put in order of falling variance.
 */
#include "svgeom/foundation/math/principal_axes.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;

/// Sweeps of the cyclic Jacobi method; a symmetric 3 x 3 matrix converges in far fewer.
constexpr int kMaxJacobiSweeps = 50;

Matrix3 Covariance(const std::vector<SMat>& points, const SMat& mean)
{
    Matrix3 c{};
    for (const SMat& p : points) {
        const SMat d = p - mean;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                c[i][j] += d[i] * d[j];
            }
        }
    }
    // Dividing by the number of points, not by one less, means that a single point gives zeros.
    // Points at x = 0 and x = 2 give a variance of (1 + 1) / 2 = 1. The list must not be empty.
    const double weight = 1.0 / static_cast<double>(points.size());
    for (auto& row : c) {
        for (double& value : row) {
            value *= weight;
        }
    }
    return c;
}

double OffDiagonal(const Matrix3& a)
{
    // The matrix is symmetric, so the entries above the diagonal are enough.
    return a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
}

/// One Jacobi rotation in the plane (p, q) that zeroes a[p][q]; v gathers the rotations as columns.
void Rotate(Matrix3& a, Matrix3& v, int p, int q)
{
    // There is nothing to remove, and the division below would be by zero.
    if (a[p][q] == 0.0) {
        return;
    }
    const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
    // This is the smaller root of t * t + 2 * theta * t - 1 = 0, a turn of at most 45 degrees.
    // With 2 and 2 on the diagonal and 1 beside them, theta is 0 and t is 1, and the diagonal
    // becomes 1 and 3. Taking the sign by copysign keeps t from being 0 there.
    const double t = std::copysign(1.0, theta) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
    const double c = 1.0 / std::sqrt(t * t + 1.0);
    const double s = t * c;
    for (int k = 0; k < 3; ++k) {
        const double akp = a[k][p];
        const double akq = a[k][q];
        a[k][p] = c * akp - s * akq;
        a[k][q] = s * akp + c * akq;
    }
    // The rows must be combined from the values the column loop has just written; together the two
    // loops keep the matrix symmetric.
    for (int k = 0; k < 3; ++k) {
        const double apk = a[p][k];
        const double aqk = a[q][k];
        a[p][k] = c * apk - s * aqk;
        a[q][k] = s * apk + c * aqk;
    }
    for (int k = 0; k < 3; ++k) {
        const double vkp = v[k][p];
        const double vkq = v[k][q];
        v[k][p] = c * vkp - s * vkq;
        v[k][q] = s * vkp + c * vkq;
    }
}

/// Diagonalises the symmetric a in place; the columns of the answer are its eigenvectors.
Matrix3 Diagonalise(Matrix3& a)
{
    Matrix3 v{};
    for (int i = 0; i < 3; ++i) {
        v[i][i] = 1.0;
    }
    // Clearing one entry can refill another that was cleared before, hence the repeated sweeps.
    for (int sweep = 0; sweep < kMaxJacobiSweeps && OffDiagonal(a) > 0.0; ++sweep) {
        Rotate(a, v, 0, 1);
        Rotate(a, v, 0, 2);
        Rotate(a, v, 1, 2);
    }
    return v;
}

} // namespace

PrincipalAxes FindPrincipalAxes(const std::vector<SMat>& points)
{
    PrincipalAxes result;
    if (points.empty()) {
        return result;
    }
    for (const SMat& p : points) {
        result.mean += p;
    }
    result.mean /= static_cast<double>(points.size());

    Matrix3 a = Covariance(points, result.mean);
    const Matrix3 v = Diagonalise(a);
    std::array<int, 3> order{0, 1, 2};
    // Diagonalise has changed a, so its diagonal now holds the variances. The stable sort keeps
    // equal ones in their original order.
    std::stable_sort(order.begin(), order.end(), [&a](int i, int j) { return a[i][i] > a[j][j]; });
    for (int k = 0; k < 2; ++k) {
        const int column = order[static_cast<std::size_t>(k)];
        result.axes[static_cast<std::size_t>(k)] = SMat(v[0][column], v[1][column], v[2][column]);
        result.axes[static_cast<std::size_t>(k)].Normalize();
        result.variances[static_cast<std::size_t>(k)] = a[column][column];
    }
    // A cross product makes the three axes right-handed, which the third eigenvector, with its
    // arbitrary sign, might not.
    result.axes[2].CrossProd(result.axes[0], result.axes[1]);
    result.axes[2].Normalize();
    result.variances[2] = a[order[2]][order[2]];
    return result;
}

} // namespace svgeom
