#pragma once
/// `SurfacePointArrayOI`: an array of surface points handed to clients as a sampled line, through
/// whose interfaces the shapes library answers.

#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class SampledLine;
class Section;
class SurfacePointArray;

class SurfacePointArrayOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(SurfacePointArrayOI)
public:
    /// The code under which the array rides on its sampled line.
    static constexpr int kLineDataCode = 7;

    SurfacePointArrayOI() = default;
    /// Takes over one reference to a.
    explicit SurfacePointArrayOI(SurfacePointArray* a) : m_pArray(a) {}
    SurfacePointArrayOI(const SurfacePointArrayOI&) = delete;
    SurfacePointArrayOI& operator=(const SurfacePointArrayOI&) = delete;
    ~SurfacePointArrayOI() override;

    /// Makes the sampled line of the array's global positions, once.
    void UpdateState();
    HRESULT QueryInterface(REFIID iid, void** out) override;
    Section* CreateDump() const;

    SurfacePointArray* GetArray() const { return m_pArray; }
    SampledLine* GetLine() const { return m_pLine; }

private:
    SurfacePointArray* m_pArray = nullptr;
    SampledLine* m_pLine = nullptr;
};

} // namespace svgeom
