#pragma once
/// How a side of a quad cell maps a parameter in [0, 1] onto 3D points: along a swept point line
/// (`CMapping1DAxi`, the axial sides) or along a cross-section line at a fixed axial position
/// (`CMapping1DCross`, the cross sides). A side's mapping is owned by its edge.

#include <memory>

namespace svgeom {

class CLnPoint;
class C2DPoint;
class CMLine;
class SMat;

class CMapping1D
{
public:
    CMapping1D() = default;
    CMapping1D(const CMapping1D&) = delete;
    CMapping1D& operator=(const CMapping1D&) = delete;
    /// n points at evenly spaced parameters from 0 to 1; answers how many were written (none by a
    /// mapping that has no line yet).
    virtual int SamplePoints(int n, SMat* points) { return 0; }
    virtual ~CMapping1D() = default;
};

class CMapping1DAxi : public CMapping1D
{
public:
    CMapping1DAxi() = default;
    explicit CMapping1DAxi(CLnPoint* line) : m_pLine(line) {}
    int SamplePoints(int n, SMat* points) override;

    CLnPoint* GetLine() const { return m_pLine; }

    /// The swept point line the side runs along; not owned.
    CLnPoint* m_pLine = nullptr;
};

class CMapping1DCross : public CMapping1D
{
public:
    CMapping1DCross();
    ~CMapping1DCross() override;
    int SamplePoints(int n, SMat* points) override;

    CMLine* GetCrossLine() const { return m_pCrossLine.get(); }
    /// The line, and which of its ends this mapping created and so destroys; an end borrowed
    /// from the neighbouring cross line stays that line's.
    void SetCrossLine(std::unique_ptr<CMLine> line, bool bOwnsP, bool bOwnsQ);
    /// Attaches an end of the neighbouring cross line in place of the first (or second) end; an
    /// end of this mapping's own that it replaces is destroyed.
    void ShareEnd(bool bFirst, C2DPoint* end);
    /// Detaches the first (or second) end, destroying it when this mapping created it.
    void DropEnd(bool bFirst);

    /// The line below matches the current patch.
    bool m_bUpdated = false;
    /// The 2D cross-section line of the side; owned.
    std::unique_ptr<CMLine> m_pCrossLine;
    /// The axial position of the cross-section.
    double m_dZ = 0.0;

private:
    bool m_bOwnsP = false;
    bool m_bOwnsQ = false;
};

} // namespace svgeom
