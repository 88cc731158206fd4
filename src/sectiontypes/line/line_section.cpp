/*
 * Implements a section whose geometry is a single reference-counted line. The section holds one
 * reference, taken by AttachLine, ReplaceLine or Replicate and released by the destructor. Most
 * methods accept a section without a line: Init and GetLocDims then fail, and IsEmpty is true.
 */
#include "svgeom/sectiontypes/line/line_section.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/sections/scene_schema.h"

#include "sections/stored_dims.h"

#include <cstring>

namespace svgeom {

// Construction, the line and the class behaviour of a line section.

SVGEOM_IMPLEMENT_SERIAL(LineSection, Section, kSceneSchema)

LineSection::LineSection()
{
    m_colors.SetColor(0.0F, 0.0F, 0.0F, GLColorSet::eColorMaterial);
    m_colors.SetColor(0.0F, 0.0F, 0.0F, GLColorSet::eColorCurrent);
}

LineSection::~LineSection()
{
    if (m_pLine) {
        m_pLine->Release();
    }
}

// Meant for a section that holds no line yet, as no earlier reference is released; ReplaceLine
// exchanges one line for another.
void LineSection::AttachLine(Line* line)
{
    m_pLine = line;
    if (m_pLine) {
        m_pLine->AddRef();
    }
}

void LineSection::ReplaceLine(Line* line)
{
    // The new reference comes first, so that replacing a line by itself keeps it alive.
    if (line) {
        line->AddRef();
    }
    if (m_pLine) {
        m_pLine->Release();
    }
    m_pLine = line;
    if (m_pLine) {
        m_pLine->Init();
    }
    SetModifiedFlag(true);
    SetModifiedEx();
}

EObjectType LineSection::GetObjectTypeOfLine() const
{
    if (!m_pLine) {
        return eObjTypeNULL;
    }
    // The class test must come first, since the static_cast to LineInfinite relies on it.
    if (m_pLine->GetClass() == Line::eLineClassInfinite) {
        return static_cast<const LineInfinite*>(m_pLine)->IsRay() ? eObjTypeLineSectionRay : eObjTypeLineSection;
    }
    return eObjTypeLineSection;
}

void LineSection::Copy(Section* src, bool deep)
{
    if (!src) {
        return;
    }
    Section::Copy(src, deep);
    auto* other = dynamic_cast<LineSection*>(src);
    if (!other) {
        return;
    }
    // The contents are copied into this section's own line, so the two sections do not come to
    // share one. Without a line on both sides, only the style is copied.
    if (m_pLine && other->m_pLine && other->m_pLine != m_pLine) {
        m_pLine->Copy(*other->m_pLine);
    }
    m_lineStyle.Copy(other->m_lineStyle);
}

void LineSection::GetContext(ObjectContext& context)
{
    if (context.IsFindByType()) {
        if (!context.AnswerFindByType(eObjTypeLineSection, this) && context.m_bRecurse) {
            Section::GetContext(context);
        }
        return;
    }
    if (context.m_eParam == ObjectContext::eParamIsLine) {
        context.m_nResult2 = ObjectContext::eGeomKindLine;
        context.m_bAnswered = true;
        return;
    }
    Section::GetContext(context);
}

bool LineSection::GetLocDims(Box& box)
{
    // Stored dimensions answer first; otherwise the line is measured and the result stored for the
    // next call. Without a line `box` is left as the first step left it.
    if (ReadBuiltStoredDims(*this, box)) {
        return true;
    }
    if (!m_pLine) {
        return false;
    }
    Box fresh;
    m_pLine->GetDims(fresh);
    box = fresh;
    StoreDims(fresh);
    return true;
}

void LineSection::GetSectionType(char* name)
{
    // The caller's buffer must hold kTypeName and its closing zero.
    if (name) {
        std::strcpy(name, kTypeName);
    }
}

bool LineSection::Init(bool /*build*/)
{
    // Without a line the section stays uninitialized, as m_bInitDone is not set.
    if (!m_pLine) {
        return false;
    }
    m_pLine->Init();
    m_bInitDone = true;
    return true;
}

bool LineSection::IsEmpty()
{
    return !m_pLine || m_pLine->IsEmpty();
}

Section* LineSection::Replicate(QC* /*record*/)
{
    auto* copy = new LineSection();
    // The line is replicated before Copy, which fills an existing line but does not create one.
    // AttachLine would add a second reference.
    if (m_pLine) {
        // The replica's one reference is the new section's.
        copy->m_pLine = m_pLine->Replicate();
    }
    copy->SetModifiedFlag(false);
    copy->Copy(this, /*deep=*/true);
    copy->Section::InitEx(/*build=*/true);
    return copy;
}

} // namespace svgeom
