/*
 * Holds a pipe as an axis line, an outer and an inner radius, a solid flag and an optional gap,
 * and tracks when its shape has to be built again. The line is shared by reference count, which
 * AttachLine and ReplaceLine keep in balance. The size setters refuse unusable values and mark the
 * pipe modified only for a real change; the meshing itself happens later, in GenerateMesh. SetType
 * switches between a mesh and a table of sines and cosines.
 */
#include "svgeom/sectiontypes/pipe/pipe_section.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/scene_schema.h"

#include "sections/stored_dims.h"

#include <cmath>
#include <cstring>

namespace svgeom {

// Construction, the axis, the sizes and the class behaviour of a pipe.

SVGEOM_IMPLEMENT_SERIAL(PipeSection, Section2D, kSceneSchema)

PipeSection::PipeSection()
{
    Construct();
}

PipeSection::~PipeSection()
{
    if (m_pLine) {
        m_pLine->Release();
    }
}

void PipeSection::Construct()
{
    m_dRadius = kDefaultRadius;
    m_dInnerRadius = 0.0;
    m_bSolid = false;
    m_pTable.reset();
    m_dAuxValue = kDefaultAuxValue;
    m_pGap.reset();
    m_nResolution = kDefaultPipeResolution;
}

// Takes a reference but does not release a line already held, so ReplaceLine lets go of the old
// one first. A line that is not parametric forces the mesh form; a parametric one leaves the form
// as it is.
void PipeSection::AttachLine(Line* line)
{
    m_pLine = line;
    if (!m_pLine) {
        return;
    }
    m_pLine->AddRef();
    if (!m_pLine->IsParametric()) {
        SetType(/*mesh=*/true);
    }
}

void PipeSection::ReplaceLine(Line* line)
{
    // The new reference comes first, so that replacing a line by itself keeps it alive.
    if (line) {
        line->AddRef();
    }
    if (m_pLine) {
        m_pLine->Release();
        m_pLine = nullptr;
    }
    // For a line held by this pipe alone and replaced by itself, the count goes from 1 to 2 above,
    // to 1 with the release, to 2 here and back to 1 at the end.
    AttachLine(line);
    if (line) {
        line->Release();
    }
}

// Zero is a valid size, as for the default inner radius. The finite test also keeps out NaN and
// infinity.
bool PipeSection::IsSize(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

// Returns true only when the pipe was marked modified. A refused radius and a change within the
// tolerance both give false, though the latter is still stored.
bool PipeSection::SetRad(double radius)
{
    if (!IsSize(radius)) {
        return false;
    }
    const double old = m_dRadius;
    m_dRadius = radius;
    if (std::fabs(radius - old) > kRadiusChangeTolerance) {
        SetModifiedEx();
        return true;
    }
    return false;
}

void PipeSection::SetInnnerRad(double radius)
{
    if (!IsSize(radius)) {
        return;
    }
    const double old = m_dInnerRadius;
    m_dInnerRadius = radius;
    if (std::fabs(radius - old) > kRadiusChangeTolerance) {
        SetModifiedEx();
    }
}

void PipeSection::SetSolid(bool solid)
{
    if (solid != m_bSolid) {
        m_bSolid = solid;
        SetModifiedEx();
    }
}

void PipeSection::SetGap(double min, double max)
{
    if (!m_pGap) {
        m_pGap = std::make_unique<RangeR1>();
    }
    // Compared before Set overwrites the old limits; afterwards no change could be seen.
    if (!m_pGap->Is(min, max, kMinSize)) {
        SetModifiedEx();
    }
    m_pGap->Set(min, max);
}

void PipeSection::RemoveGap()
{
    if (m_pGap) {
        m_pGap.reset();
        SetModifiedEx();
    }
}

// The mesh form drops the table. The table form drops the mesh, but GenerateMesh creates one again
// when it next builds, and UpdateTable fills the new table then.
void PipeSection::SetType(bool mesh)
{
    if (mesh) {
        CreatePipeMesh();
        m_pTable.reset();
    } else {
        ReleaseMesh();
        m_pTable = std::make_unique<TableSinCos>();
    }
}

void PipeSection::CreatePipeMesh()
{
    if (!m_pMesh) {
        auto* mesh = new Mesh(/*bOwnVertexes=*/true);
        mesh->AttachOwner(this);
        HoldMesh(mesh);
    }
}

void PipeSection::SetModified(unsigned char level)
{
    // The bool argument selects the other overload; passing the level on would call this method
    // again without end.
    SetModified(true);
    SceneItem::SetModified(level);
}

void PipeSection::SetModified(bool modified)
{
    SetModifiedFlag(modified);
    // IsModified also asks the line, so clearing only the pipe's own flag could leave it looking
    // modified. Setting the flag does not touch the line.
    if (!modified && m_pLine) {
        m_pLine->SetModified(false);
    }
}

void PipeSection::InterfaceEdited()
{
    SetModified(kInterfaceModifiedLevel);
    SetModifiedPersist(true);
}

bool PipeSection::IsModified() const
{
    return Section2D::IsModified() || (m_pLine && m_pLine->IsModified());
}

void PipeSection::GetContext(ObjectContext& context)
{
    if (context.SettlesFindByType(eObjTypePipeSection, this)) {
        return;
    }
    MeshSectBase::GetContext(context);
}

bool PipeSection::IsEmpty()
{
    return !m_pLine || m_pLine->IsEmpty();
}

// Neither the line nor the gap is copied here. BuildAroundGap depends on this: its pieces get
// their own part of the axis, and a piece with a gap would start splitting again.
void PipeSection::Copy(Section* src, bool clone)
{
    if (!src) {
        return;
    }
    Section2D::Copy(src, clone);
    if (auto* pipe = dynamic_cast<PipeSection*>(src)) {
        m_bSolid = pipe->m_bSolid;
        m_dAuxValue = pipe->m_dAuxValue;
        m_dRadius = pipe->m_dRadius;
        m_dInnerRadius = pipe->m_dInnerRadius;
    }
}

void PipeSection::GetSectionType(char* name)
{
    if (name) {
        std::strcpy(name, kTypeName);
    }
}

bool PipeSection::Init(bool /*build*/)
{
    if (!m_pLine) {
        return false;
    }
    m_pLine->Init();
    m_bInitDone = true;
    return true;
}

bool PipeSection::GetLocDims(Box& box)
{
    if (ReadBuiltStoredDims(*this, box)) {
        return true;
    }
    if (!m_pLine) {
        return false;
    }
    Box lineBox;
    if (!m_pLine->GetDims(lineBox)) {
        return false;
    }
    // The tube reaches a radius beyond its axis whatever kind of line that is.
    for (int axis = 0; axis < 3; ++axis) {
        const RangeR1& range = lineBox.GetRange(axis);
        // An axis from 0 to 10 along z with a wall radius of 2 gives z from -2 to 12 and x from -2
        // to 2. The box also grows past the ends, so it can be larger than the tube.
        lineBox.SetRange(axis, range.GetMin() - GetWallOuterRad(), range.GetMax() + GetWallOuterRad());
    }
    box = lineBox;
    StoreDims(lineBox);
    return true;
}

Section* PipeSection::Replicate(QC* /*record*/)
{
    auto* copy = new PipeSection();
    if (m_pLine) {
        // The replica's one reference is the new pipe's.
        copy->m_pLine = m_pLine->Replicate();
    }
    copy->SetModifiedFlag(false);
    copy->Copy(this, /*clone=*/true);
    // Names Section's own InitEx, so the pipe's version, which builds the mesh, does not run for
    // the replica.
    copy->Section::InitEx(/*build=*/true);
    return copy;
}

// A closed axis has no ends and so no end edges, which lets BoundsSolid skip the test for covers.
int PipeSection::GetEdgeCount()
{
    return m_pLine && m_pLine->IsClosed() ? 0 : kEndEdgeCount;
}

} // namespace svgeom
