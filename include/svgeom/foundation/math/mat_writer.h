#pragma once
/// The archive records of the math library's values: a vector is three doubles, a line its point
/// and then its direction, a plane equation its four coefficients, a frame its origin and first
/// two axes. `GetStorageSize` bounds what each record writes.

#include <cstddef>

namespace svgeom {

class CArchive;
class Lineal;
class SMat;

/// The coefficients of a·x + b·y + c·z + d = 0.
struct PlaneEqn
{
    double m_abcd[4] = {0.0, 0.0, 1.0, 0.0};
};

class MatWriter
{
public:
    /// The object types that `GetStorageSize` knows.
    enum EObjectType
    {
        eVector = 0,
        eLine = 1,
        eFrame = 2,
        ePlaneEquation = 3,
    };

    static void Serialize(CArchive& ar, SMat& v);
    /// Reading takes the point as stored and normalises the direction; a zero direction leaves
    /// the line invalid.
    static void Serialize(CArchive& ar, Lineal& line);
    static void Serialize(CArchive& ar, PlaneEqn& plane);
    /// The bytes that the record of `type` writes; 0 for an unknown type.
    static std::size_t GetStorageSize(int type);
};

} // namespace svgeom
