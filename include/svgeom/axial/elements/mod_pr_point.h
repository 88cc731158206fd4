#pragma once
/// `ModPrPoint`: the model through which an editor drags one profile point of a lofted section.
/// The point's path along the axis is shown as the strip of segments it sweeps; a drag of a
/// segment or an axial point of that strip becomes a change of the point's cross-section at an
/// axial position. The model owns neither the point nor the axial base.

#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/model/base_model.h"

namespace svgeom {

class CAxiBase;
class CAxiLine;
class CLnPoint;
class CPrPoint;
struct CRuntimeClass;
class Elemt;
class SMat;

class ModPrPoint : public BaseModel
{
    SVGEOM_DECLARE_DYNAMIC(ModPrPoint)
public:
    /// Display segments over the axial range.
    static constexpr int kSegmentCount = 50;
    /// The share of the base's length that the wheel is wide by default.
    static constexpr double kWheelRatio = 0.02;

    ModPrPoint();
    ~ModPrPoint() override = default;

    void AttachBase(CAxiBase* base) { m_pBase = base; }
    CAxiBase* GetBase() const { return m_pBase; }
    /// Attaches p and answers the former point; a base is adopted from the global state only
    /// when none is attached.
    CPrPoint* AttachPrPoint(CPrPoint* p);
    CPrPoint* GetPrPoint() const { return m_pPrPoint; }
    /// The global state's current base becomes the attached one, when there is one.
    void UpdateBaseReference();
    /// The first and the last knot of the attached base, or of the current one without it.
    double GetA() const;
    double GetB() const;
    double GetSegmLength() const { return m_dSegmLength; }
    /// Swept segment i of the point.
    CLnPoint* GetSegment(int i);
    double CalculateWheelWidth(int i, int n);
    double GetWheelWidth() const;
    bool IsValid() const { return m_bValid; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }

    using BaseModel::Init;
    /// Initialises the point and computes the clip volume.
    void Init();
    bool GetClipVolume(Box& box);
    const Box& GetClip() const { return m_boxClip; }
    bool GetDimensions(Box& box, bool visibleOnly) override;
    /// Moves the point so that its cross-section at the drag's axial position passes through
    /// (p[0], p[1]); `eModsRejected` when e is not on the point's strip or no base is known.
    EModsResult Modify(Elemt* e, SMat& p);
    CAxiLine* ChangeClass(CAxiLine* e, const CRuntimeClass* rc);
    void DiscardModified(Elemt* e);
    void PopModified(Elemt* e);
    void SetModifiedFlag(bool modified);

private:
    /// The base that edits and ranges refer to: the attached one, else the current one.
    CAxiBase* GetWorkBase() const;
    /// The axial position that a drag of e to p asks for; false when there is none.
    bool GetDragPosition(Elemt* e, const SMat& p, double& z) const;

    double m_dWheelRatio = kWheelRatio;
    bool m_bSelected = false;
    CAxiBase* m_pBase = nullptr;
    bool m_bValid = false;
    Box m_boxClip;
    double m_dSegmLength = -1.0;
    std::int32_t m_nSegments = kSegmentCount;
    CPrPoint* m_pPrPoint = nullptr;
    double m_dWheelWidth = 0.0;
};

} // namespace svgeom
