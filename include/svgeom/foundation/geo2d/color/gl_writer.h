#pragma once
/// The archive records of colours: a colour is its four components as floats; a colour set is its
/// three colours, its alpha, its current entry (32 bits) and its transparency (one byte).

namespace svgeom {

class CArchive;
class GLColor;
class GLColorSet;

class GLWriter
{
public:
    static void Serialize(CArchive& ar, GLColor& color);
    /// Reading refuses a current entry outside the three with `CArchiveException`.
    static void Serialize(CArchive& ar, GLColorSet& colors);
};

} // namespace svgeom
