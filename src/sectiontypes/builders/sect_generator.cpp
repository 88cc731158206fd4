/*
 * Collects sections and scene items into a tree and hands its roots to a model in GetSections. Add
 * puts a section under the nearest non-null entry of m_parents, or in m_sections if there is none,
 * while BeginChildren and EndChildren move that stack. BeginLOD and BeginSwitch open a group whose
 * members are alternatives: an LOD group hides all but its first, a switch removes the unchosen
 * ones when BeginLOD(false) closes it. Parameters, frame and scale are members too, so ResetShape
 * has to separate one shape from the next.
 */
#include "svgeom/sectiontypes/builders/sect_generator.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <algorithm>

namespace svgeom {

SectGenerator::SectGenerator()
{
    m_info.SetByVal(/*byValue=*/true, /*holdReference=*/true);
    ResetShape();
}

SectGenerator::~SectGenerator()
{
    m_sections.clear();
    m_items.clear();
    m_candidates.clear();
}

SceneItem* SectGenerator::Create3DLabel()
{
    return new Label3D;
}

void SectGenerator::ResetShape()
{
    std::fill(std::begin(m_nParams), std::end(m_nParams), kUnsetInt);
    std::fill(std::begin(m_dParams), std::end(m_dParams), kUnsetDouble);
    std::fill(std::begin(m_colours), std::end(m_colours), GLColor::Invalid());
    m_nShapeCode = kShapeNone;
    m_info.Construct();
    m_bShapeMovementOn = false;
    m_pLastSection = nullptr;
}

// Clears the shape, group and scale state but keeps the gathered sections, the parent stack and
// the frame, which Reset clears as well.
void SectGenerator::ResetTransform()
{
    ResetShape();
    m_nGroupCounter = -1;
    m_nGroupStart = -1;
    m_nChoice = -1;
    m_candidates.clear();
    m_movement.Reset();
    m_scale = SVScale();
}

void SectGenerator::Reset()
{
    ResetTransform();
    m_pFirstSection = nullptr;
    m_sections.clear();
    m_items.clear();
    m_parents.Reset();
    m_frame.Reset();
    m_strings.clear();
}

void SectGenerator::BeginTransform()
{
    PushFrame();
    ResetTransform();
}

void SectGenerator::PopFrame()
{
    m_frame.Pop();
    m_movement.Reset();
}

void SectGenerator::SetScaleOrientation(double x, double y, double z, double angle)
{
    MFrame orientation;
    Movement::Rotation(Lineal(SMat(), SMat(x, y, z)), angle).Move(orientation);
    m_scale.SetOrientation(orientation);
}

// ---- Child levels and groups -----------------------------------------------------------------------

void SectGenerator::BeginChildren()
{
    // The first section added at this level becomes the parent of the level below. It is null if
    // nothing was added yet, and GetCurSection then looks further up.
    m_parents.Push(m_pFirstSection);
    m_pFirstSection = nullptr;
    ++m_nDepth;
}

void SectGenerator::EndChildren()
{
    // The parent becomes the first section of its level again, so a later BeginChildren here
    // attaches to the same one.
    m_pFirstSection = m_parents.Pop();
    --m_nDepth;
}

// Skips levels without a section: with A and then null on the stack, the parent is A.
Section* SectGenerator::GetCurSection() const
{
    for (int i = m_parents.GetCount() - 1; i >= 0; --i) {
        if (Section* parent = m_parents.GetAt(i)) {
            return parent;
        }
    }
    return nullptr;
}

void SectGenerator::BeginSwitch()
{
    BeginLOD(/*open=*/true);
    m_nChoice = 0;
}

void SectGenerator::BeginLOD(bool open)
{
    if (open) {
        m_nGroupCounter = 0;
        return;
    }
    // A non-negative choice marks the group as a switch. The candidates must be dropped before the
    // list and the counter are cleared, since the loop reads both.
    if (m_nChoice >= 0) {
        DropSwitchCandidates();
        m_nChoice = -1;
    }
    m_candidates.clear();
    m_nGroupCounter = -1;
}

// With three candidates and choice 0, candidates 2 and 1 are removed and 0 stays. A choice beyond
// the last candidate removes them all.
void SectGenerator::DropSwitchCandidates()
{
    for (int i = m_nGroupCounter - 1; i >= 0; --i) {
        if (i == m_nChoice) {
            continue;
        }
        if (i >= static_cast<int>(m_candidates.size())) {
            break;
        }
        Section* dropped = m_candidates[static_cast<std::size_t>(i)];
        if (std::find(m_sections.begin(), m_sections.end(), dropped) != m_sections.end()) {
            std::erase(m_sections, dropped);
        } else {
            // A section that is not a root hangs under a parent, which must let go of it before
            // the release.
            dropped->Detach();
        }
        Forget(dropped);
        // The generator made it and nobody else lists it any more.
        dropped->Release();
    }
}

void SectGenerator::Forget(const Section* section)
{
    if (m_pFirstSection == section) {
        m_pFirstSection = nullptr;
    }
    if (m_pLastSection == section) {
        m_pLastSection = nullptr;
    }
    for (int i = 0; i < m_parents.GetCount(); ++i) {
        if (m_parents.GetAt(i) == section) {
            // The entry is nulled rather than removed, so that each EndChildren still pops its own
            // level.
            m_parents.GetAt(i) = nullptr;
        }
    }
}

// ---- Adding ----------------------------------------------------------------------------------------

void SectGenerator::JoinGroup(Section* section)
{
    if (m_nGroupCounter < 0) {
        return;
    }
    // Add calls this before it places the section, so the size is the index the first member gets
    // if it becomes a root.
    if (m_nGroupCounter == 0) {
        m_nGroupStart = static_cast<std::int32_t>(m_sections.size());
    }
    if (m_nChoice >= 0) {
        m_candidates.push_back(section);
    } else if (m_nGroupCounter > 0) {
        section->SetVisible(/*on=*/false, /*deep=*/true);
    }
    ++m_nGroupCounter;
}

void SectGenerator::Add(Section* section)
{
    if (!section) {
        return;
    }
    JoinGroup(section);
    section->SetFrame(m_frame);
    // The shape's own turn stands the section upright; its siblings keep the frame as it is.
    if (m_bShapeMovementOn) {
        m_shapeMovement.MoveLoc(section->GetFrame());
    }
    if (Section* parent = GetCurSection()) {
        parent->AddChild(section, -1);
    } else {
        m_sections.push_back(section);
    }
    if (!m_pFirstSection) {
        m_pFirstSection = section;
    }
    m_pLastSection = section;
    if (m_bProxy) {
        section->SetVisible(/*on=*/false, /*deep=*/true);
    }
}

void SectGenerator::AddItem(SceneItem* item)
{
    if (!item) {
        return;
    }
    if (auto* section = dynamic_cast<Section*>(item)) {
        Add(section);
    } else if (Section* parent = GetCurSection()) {
        parent->AddItem(item);
    } else {
        m_items.push_back(item);
    }
}

void SectGenerator::AddLight(bool on)
{
    // Set before the getters run, because they choose the light's defaults by this code.
    m_nShapeCode = kShapeLight;
    if (!m_pLight) {
        return;
    }
    GLColor colour = GetParamClr(0);
    QC request(&DMID_GRAPHICS);
    request.m_pObject = m_pLight;
    for (int i = 0; i < kParamCount; ++i) {
        request.m_dValue[i] = GetParamD(i);
    }
    // Points at a local, so it is valid only until this method returns.
    request.m_pArg[0] = &colour;
    request.m_bFlag[0] = on;
    dynaModuleGeom.Execute(request);
}

// Returns the number of root sections; children and other items are not counted. The lists stay
// filled until Reset.
int SectGenerator::GetSections(Model* model)
{
    if (!model) {
        return 0;
    }
    for (Section* section : m_sections) {
        model->AddSection(section, -1);
    }
    for (SceneItem* item : m_items) {
        model->AddItem(item, /*notify=*/true);
    }
    return static_cast<int>(m_sections.size());
}

} // namespace svgeom
