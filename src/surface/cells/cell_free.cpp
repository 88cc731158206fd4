/*
 * Gives a free cell its flat section and manages the vertices and edges of its loop. The section
 * is created with the cell and released with it; identity, storage, position and mesh output are
 * passed straight on to it. The section's normal and frame also replace what a curved cell would
 * work out from its sides. Vertices and edges are reference counted, so a method that lets one go
 * also has to clear or replace the pointer in the side record.
 */
#include "svgeom/surface/cells/cell_free.h"

#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/z_group.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/flat/section_flat.h"

namespace svgeom {

// A free cell's flat section, its state and its corner topology.

CellFree::CellFree(int n, Section* owner) : Cell(n), m_pSection(new SectionFlat(owner)) {}

CellFree::~CellFree()
{
    m_pSection->Release();
}

void CellFree::SetID(std::uint32_t id)
{
    m_pSection->SetID(id);
}

std::uint32_t CellFree::GetID() const
{
    return m_pSection ? m_pSection->GetID() : SectionFlat::kNoID;
}

void CellFree::SetNeedRange(bool b)
{
    m_pSection->SetNeedRange(b);
}

// The normal and the edge mesher have to agree. IsValidGeometry measures the turning about this
// normal, so reversing it changes the sign of the sum and with it the loop direction that passes.
void CellFree::SetOrientation(bool b)
{
    m_pSection->GetNormal()[2] = b ? 1.0 : -1.0;
    m_pSection->GetMeshEdge().SetOrientation(b);
}

void CellFree::SetPosition(double z)
{
    m_pSection->GetFrame().SetOrigin(0.0, 0.0, z);
}

bool CellFree::IsValidGeometry()
{
    return CellBase::IsValidGeometry(m_pSection->GetNormal());
}

void CellFree::CalcCornerNormal(int i)
{
    // The cell is flat, so each corner takes the third axis of the section's frame and no tangents
    // are needed.
    SetCornerNormal(i, m_pSection->GetFrame().GetAxis(2));
}

void CellFree::MergeMeshTo(Mesh& mesh, double z, bool textured)
{
    m_pSection->MergeMeshTo(mesh, z, textured);
}

void CellFree::GetContext(ObjectContext& context)
{
    m_pSection->GetContext(context);
}

void CellFree::Serialize(PC& pc, CArchive& ar)
{
    m_pSection->Serialize(pc, ar);
}

void CellFree::PersistXML(PCEx& pc)
{
    // PopElement belongs to an element that was opened, so a refused one has to leave before it.
    if (!pc.PersistElement(kElement, true)) {
        return;
    }
    m_pSection->PersistXML(pc);
    pc.PopElement();
}

unsigned CellFree::GetStorageSize() const
{
    return m_pSection->GetStorageSize();
}

bool CellFree::IsModifiedPersist() const
{
    // Naming Section makes the call non-virtual, so an override in a derived class is passed over.
    return m_pSection->Section::IsModifiedPersist();
}

bool CellFree::IsValid(EValidLevel level)
{
    // Asking also drops the meshed state, whatever the answer; UpdateMetricAttrib sets it again
    // after a successful run.
    m_nReserved = kStateInvalid;
    if (!CellBase::IsValid(level)) {
        return false;
    }
    if (level > eValidLevelReinit) {
        return true;
    }
    for (int i = 0; i < m_nCorners; ++i) {
        SMat a;
        SMat b;
        GetCornerPoint(i, a);
        GetCornerPoint(Wrap(i + 1), b);
        // Up to eValidLevelReinit, neighbouring corners must also lie apart, or the side between
        // them has collapsed.
        if (a.Dist(b) < GetCollapseTolerance()) {
            return false;
        }
    }
    return true;
}

bool CellFree::Insident(const CEdge& /*edge*/) const
{
    return true;
}

// Takes one hold on each side's edge, to be balanced by a release such as those in CellBase::Clear
// and RemoveCorner.
void CellFree::Join()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (Cell1D* e = GetSideCell(i)) {
            e->AddRef();
        }
    }
}

void CellFree::SetSingularJoin()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (Vertex* v = GetVertex(i)) {
            v->SetRank(v->GetRank() + 1, false);
        }
        if (Cell1D* e = GetSideCell(i)) {
            e->SetSingular(true);
        }
    }
}

void CellFree::ReleaseAll()
{
    if (!m_pSides) {
        return;
    }
    // The records forget what they let go, so that they do not release it again.
    for (int i = 0; i < m_nSides; ++i) {
        if (Vertex* v = m_pSides[i].m_pVertex) {
            v->Release();
            m_pSides[i].m_pVertex = nullptr;
        }
    }
}

void CellFree::RemoveAll()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (Vertex* v = m_pSides[i].m_pVertex) {
            v->Release();
            m_pSides[i].m_pVertex = nullptr;
        }
    }
}

void CellFree::ResetModified()
{
    for (int i = 0; i < m_nSides; ++i) {
        if (Vertex* v = GetVertex(i)) {
            v->ResetNormal(GetCornerNormalIndex(i));
        }
    }
}

// With four corners, removing corner 2 puts e on side 1, which then leads from corner 1 to the old
// corner 3. The reverse flag is cleared, so e has to run that way itself. No reference is added:
// the side takes over the caller's hold.
void CellFree::RemoveCorner(int i, Cell1D* e)
{
    if (i < 0 || i >= m_nCorners) {
        return;
    }
    // Side k adopts e in place of the edge it held, which it lets go; corner i's vertex goes with
    // its record.
    const int k = Wrap(i - 1);
    CSide& side = m_pSides[k];
    if (side.m_pCell != e && side.m_pCell != nullptr) {
        side.m_pCell->Release();
    }
    side.m_pCell = e;
    side.m_bReverse = false;
    CellBase::RemoveCorner(i);
}

// The range may pass the end of the loop: with five corners, first = 3 and last = 0 give a count
// of 3 and copy corners 3, 4 and 0.
void CellFree::CopyTo(int first, int last, CellFree& target)
{
    const int count = ZGroup::Factorize(m_nCorners, last - (first - 1));
    target.SetCornerCount(count);
    int corner = ZGroup::Factorize(m_nCorners, first);
    for (int j = 0; j < count; ++j) {
        const bool isLast = j == count - 1;
        target.m_pSides[j].Copy(m_pSides[corner], isLast);
        ZGroup::Increment(m_nCorners, corner);
    }
}

} // namespace svgeom
