/*
 * Holds a profile strip and revolves it about the z axis of its frame into a mesh. Init prepares
 * the strip and InitEx builds the mesh; later edits go through Update or UpdateMesh. The builds
 * share one pattern: clear the old failure, run the steps inside BuildKeepingFailure, and empty
 * the mesh if they fail. The strip's modified flag carries an edit from step to step and is
 * cleared once a build has run.
 */
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include "sectiontypes/lofted/c3d_section_scopes.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CSectSOR, Section2D, kSceneSchema)

CSectSOR::CSectSOR()
{
    Construct();
}

CSectSOR::~CSectSOR()
{
    for (int side = kStartCap; side < kCapCount; ++side) {
        ReleaseTexture(side);
    }
    // The own mesh's triangles are the section's: the mesh goes before the strip that made them.
    if (Mesh* mesh = GetMeshPtr(); mesh && IsOwnMesh()) {
        mesh->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    }
}

void CSectSOR::Construct()
{
    m_nResolution = kDefaultResolution;
    m_pCapTexture.fill(nullptr);
    m_bDrawSide = true;
    m_posCapEnd.fill(nullptr);
    m_strip.SetOuterUnknown(GetOuterUnknown());
    m_strip.SetOwnerSection(this);
}

// ---- Geometry building ----------------------------------------------------------------------------

int CSectSOR::InitDefaultGeometry()
{
    // The default profile is a line parallel to the axis from z = 0 to kDefaultLineEnd at that
    // same radius, so the cylinder is as high as its radius.
    AddLine(0.0, kDefaultLineEnd, kDefaultLineEnd, kDefaultLineEnd);
    return 1;
}

bool CSectSOR::InitGeometry(SectInfoEx* info)
{
    if (!info || info->m_nLines < 0) {
        return false;
    }
    const bool created = CreateGeometry(info);
    if (created) {
        SceneItem::SetName(info->m_strName);
    }
    return created;
}

void CSectSOR::Create(CProfile* profile)
{
    if (!profile) {
        return;
    }
    MLineStrip& strip = GetMLineStrip();
    profile->ToMStrip(strip);
    // An empty strip gives null here, so its tail is not asked for. When an axial base is set, the
    // last point is moved along the axis to the parameter of kProfileEndRatio and keeps its
    // radius.
    if (CMLine* last = strip.IsEmpty() ? nullptr : strip.GetTail(); last && last->GetQ() && theState.m_pBase) {
        last->GetQ()->SetX(theState.m_pBase->RatioToParam(kProfileEndRatio));
    }
    Init(/*force=*/true);
    InitEx();
}

void CSectSOR::AddLine(double z1, double r1, double z2, double r2)
{
    std::unique_ptr<CMLine> line = CMLine::Create(eLineCreateOwnedEnds, CMLine::eSegmentLine);
    line->GetP()->Set(z1, r1);
    line->GetQ()->Set(z2, r2);
    // The strip owns the line once it has accepted it. If it refuses, the unique_ptr still holds
    // the line and deletes it on return.
    if (GetMLineStrip().AddLine(line.get())) {
        line.release();
    }
}

void CSectSOR::AddLine(CMLine* line)
{
    GetMLineStrip().AddLine(line);
}

StackSOR* CSectSOR::GetStack(CMLine* line)
{
    return static_cast<StackSOR*>(StackSOR::GetStack(line));
}

void CSectSOR::SetRange(double a, double b)
{
    if (m_strip.SetRange(a, b)) {
        SetModifiedPersist(true);
    }
}

// ---- Update cycle ---------------------------------------------------------------------------------

bool CSectSOR::Init(bool force)
{
    if (!force && m_bInitDone) {
        return true;
    }
    UpdateGeomResolution();
    m_strip.Init(/*force=*/false);
    m_bInitDone = true;
    return true;
}

// A failed build still counts as done: the mesh is emptied, but m_bInitExDone is set either way.
void CSectSOR::InitEx()
{
    ClearException();
    if (!BuildKeepingFailure([this] { BuildMesh(); })) {
        DiscardMesh();
    }
    m_strip.SetModifiedFlag(false);
    m_bInitExDone = true;
}

// The order matters. The flag is raised before UpdateMetricAttrib so that its call of
// ResetWhenModified finds a change and drops the old mesh; CheckSolidClosed comes last because it
// counts open edges in the finished mesh and throws if it finds some.
void CSectSOR::BuildMesh()
{
    Section::InitEx();
    CheckProfile();
    GetMLineStrip().SetModifiedFlag(true);
    UpdateMetricAttrib(nullptr);
    UpdateEdges();
    CheckSolidClosed();
}

void CSectSOR::DiscardMesh()
{
    if (Mesh* mesh = GetMeshPtr()) {
        mesh->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    }
}

bool CSectSOR::ResetWhenModified()
{
    if (!GetMLineStrip().UpdateModifiedFlags()) {
        return false;
    }
    // Reset(nullptr) empties the mesh only when the section owns it; here it is emptied in both
    // cases.
    if (Mesh* mesh = GetMeshPtr()) {
        mesh->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    }
    Reset(nullptr);
    SetModified(eModsContent);
    return true;
}

void CSectSOR::UpdateMetricAttrib(CMLine* line)
{
    UpdateGeomResolution();
    ResetWhenModified();
    m_strip.SetMaxSimplexSize(m_dMaxSimplexSize);
    MMC record;
    record.m_pElem = line;
    record.m_dScale = m_dMaxSimplexSize;
    m_strip.UpdateMetricAttrib(&record);
}

// Builds the mesh again without UpdateEdges. BlendTo, which UpdateEdges calls, comes through here,
// so calling it at this point would run in a circle.
void CSectSOR::UpdateMesh(EAspect /*aspect*/)
{
    CurrentSectionScope current(*this, /*active=*/true);
    m_strip.SetModifiedFlag(true);
    ClearException();
    if (!BuildKeepingFailure([this] {
            UpdateMetricAttrib(nullptr);
            CheckSolidClosed();
        })) {
        DiscardMesh();
    }
    m_strip.SetModifiedFlag(false);
}

// Works in two guarded stages: first the old mesh is dropped and the profile's elements are built,
// then the mesh is made and tested. The base class is updated only after both succeed, so a false
// result means that Section2D::Update did not run.
bool CSectSOR::Update()
{
    MLineStrip& profile = GetMLineStrip();
    bool initialised = false;
    // Read before ClearException wipes it. After an earlier failure the mesh is empty, so the
    // whole profile is flagged below and not just the lines edited since.
    const bool failedBefore = GetExeption() != nullptr;
    ClearException();
    if (!BuildKeepingFailure([&] {
            ResetWhenModified();
            initialised = profile.Init();
        })) {
        DiscardMesh();
        return false;
    }
    if (!initialised) {
        // A profile whose elements cannot be built from their points is refused as an edit.
        RejectUnbuildableEdit();
        profile.ResetStacks();
        return false;
    }
    bool built = false;
    {
        CurrentSectionScope current(*this, /*active=*/true);
        built = BuildKeepingFailure([&] {
            CheckProfile();
            if (failedBefore) {
                profile.SetModifiedFlag(true);
            }
            UpdateMetricAttrib(nullptr);
            CheckSolidClosed();
        });
        // When the edit can be taken back, the update ends here without emptying the mesh.
        // Otherwise control falls through to DiscardMesh below.
        if (!built && TakeBackEdit()) {
            NoteRejectedEdit();
            profile.ResetStacks();
            profile.SetModifiedFlag(false);
            return false;
        }
        profile.ResetStacks();
        profile.SetModifiedFlag(false);
    }
    if (!built) {
        DiscardMesh();
        return false;
    }
    return Section2D::Update();
}

void CSectSOR::SetCurrent(bool on)
{
    Section::SetCurrent(on);
    UpdateGlobalState(on);
}

void CSectSOR::UpdateGlobalState(bool on)
{
    // The pointers are cleared only when the section becomes current; when it stops being current
    // they are left alone.
    if (on) {
        // A surface of revolution has no bundle.
        theState.m_pBundle = nullptr;
        theState.m_pMorphism = nullptr;
    }
    Section::UpdateGlobalState(on);
}

void CSectSOR::AttachView(SVObject* view)
{
    Section::AttachView(view);
    m_strip.AttachView(view);
    for (TextureBase* texture : m_pCapTexture) {
        if (texture) {
            texture->AttachView(view);
        }
    }
}

// ---- Queries --------------------------------------------------------------------------------------

bool CSectSOR::IsEmpty()
{
    return m_strip.IsEmptyStrip();
}

bool CSectSOR::IsValid() const
{
    return m_strip.IsValid();
}

void CSectSOR::GetSectionType(char* name)
{
    if (name) {
        std::strcpy(name, kTypeName);
    }
}

std::size_t CSectSOR::GetStorageSizeUpperEstim()
{
    return Section2D::GetStorageSizeUpperEstim() + m_strip.GetStorageSizeUpperEstim();
}

SegmentStripSection* CSectSOR::CreateParaMetricWires()
{
    auto* wires = new SegmentStripSection;
    wires->SetFrame(GetFrame());
    for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
        StackSOR* element = m_strip.GetNext(pos);
        // GetNext has already moved the position on, so it is null just for the last element. With
        // three elements withEnd is false, false, true: the circle where two elements meet is
        // asked for once, by the later one.
        element->AddParametricWires(wires, /*withEnd=*/pos == nullptr);
    }
    return wires;
}

} // namespace svgeom
