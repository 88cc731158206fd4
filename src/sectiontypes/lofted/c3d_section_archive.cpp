// The lofted section's archive forms: the object record, the staged blocks of the profile and the
// caps, and the storage estimate.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"

namespace svgeom {

namespace {

/// The first file version whose staged blocks hold the profile's and the caps' blocks.
constexpr UINT kFirstVersionWithProfileBlocks = 6;
/// What the storage estimate adds for the class name: twice its length and this.
constexpr std::size_t kClassNameOverhead = 16;

bool HasProfileBlocks(const CArchive& ar)
{
    return ar.IsStoring() || uGeomCurSchema2 >= kFirstVersionWithProfileBlocks;
}

} // namespace

void C3DSection::Serialize(CArchive& ar)
{
    Section2D::Serialize(ar);
    m_bundle.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nDefLineCount << m_dDefRadius << m_strDefElemClass;
    } else {
        ar >> m_nDefLineCount >> m_dDefRadius >> m_strDefElemClass;
    }
    m_strip.Serialize(ar);
    if (ar.IsLoading()) {
        CheckLoadedGeometry();
    }
}

void C3DSection::CheckLoadedGeometry()
{
    m_strip.AttachBundle(&m_bundle);
    AxiBaseScope scope(&m_bundle);
    if (!m_strip.IsValidGeometry(-1, 0)) {
        throw GeometryException(kMsgInvalidLoadedGeometry, "C3DSection", "Serialize()");
    }
}

void C3DSection::Serialize(PC& pc, CArchive& ar)
{
    Section::Serialize(pc, ar);
    if (!HasProfileBlocks(ar)) {
        return;
    }
    switch (pc.GetStage()) {
    case eSchema2Material:
        m_strip.Serialize(pc, ar);
        // Writer and reader agree on the caps: every covered free end has its cap built, and
        // the block of each covered cap follows.
        CreateFreeCells();
        for (int end = kStartEnd; end <= kEndEnd; ++end) {
            if (IsCovered(end)) {
                m_pFreeCell[end]->Serialize(pc, ar);
            }
        }
        break;
    case eSchema2Textures:
        m_strip.Serialize(pc, ar);
        break;
    default:
        break;
    }
}

std::size_t C3DSection::GetStorageSizeUpperEstim()
{
    std::size_t size = Section2D::GetStorageSizeUpperEstim() + m_bundle.GetStorageSizeUpperEstim() +
                       2 * static_cast<std::size_t>(m_strDefElemClass.size()) + kClassNameOverhead +
                       m_strip.GetStorageSizeUpperEstim();
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (IsCovered(end)) {
            size += m_pFreeCell[end]->GetStorageSize();
        }
    }
    return size;
}

} // namespace svgeom
