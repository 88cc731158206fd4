/*
 * Stands in front of a lofted section: SetSection stores the section if it is a C3DSection, and
 * the other methods forward to it. With none stored they answer null, zero or false or do nothing,
 * while QueryInterface returns an error status.
 */
#include "svgeom/axial/functions/axi_section.h"

#include "sectiontypes/lofted/c3d_section_scopes.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

namespace svgeom {

namespace {
/// The current cross-section, not the one before the last edit.
constexpr bool kCurrentCrossection = false;
} // namespace

void AxiSection::SetSection(Section* s)
{
    // The cast gives null for a null argument and for a section of another type, so either one
    // leaves this object without a section.
    m_pSection = dynamic_cast<C3DSection*>(s);
}

CBundle* AxiSection::GetBundle()
{
    return m_pSection ? &m_pSection->GetBundle() : nullptr;
}

PrLineStrip* AxiSection::GetGeometry()
{
    return m_pSection ? &m_pSection->GetGeometry() : nullptr;
}

double AxiSection::GetCrossPosn() const
{
    return m_pSection ? m_pSection->GetCrossPosn() : 0.0;
}

void AxiSection::SetCrossPosn(double z)
{
    if (m_pSection) {
        m_pSection->SetCrossPosn(z);
    }
}

bool AxiSection::GetCrossection(MLineStrip& s) const
{
    return m_pSection && m_pSection->GetCrossection(s, kCurrentCrossection);
}

void AxiSection::CreateCrossection(MLineStrip& s)
{
    if (!m_pSection) {
        return;
    }
    // The scope object lives until the function returns, so it spans the whole creation of the
    // cross-section.
    CurrentSectionScope current(*m_pSection, true);
    m_pSection->CreateCrossection(s);
}

void AxiSection::GetDimensions(Box& box) const
{
    // Without a section the box keeps whatever the caller put into it.
    if (m_pSection) {
        m_pSection->GetDimensions(box);
    }
}

int AxiSection::GetStateFlag(EFlagState f) const
{
    return m_pSection ? m_pSection->GetStateFlag(f) : 0;
}

void AxiSection::SetStateFlag(EFlagState f, int v)
{
    if (m_pSection) {
        m_pSection->SetStateFlag(f, v);
    }
}

HRESULT AxiSection::QueryInterface(REFIID iid, void** out)
{
    // This test comes first because the branch without a section writes null through the pointer.
    if (!out) {
        return status::kBadArgument;
    }
    if (!m_pSection) {
        *out = nullptr;
        return status::kNoInterface;
    }
    return m_pSection->QueryInterface(iid, out);
}

void AxiSection::SetGlobalCurrent(bool bCurrent, bool bPush)
{
    if (m_pSection) {
        m_pSection->SetGlobalCurrent(bCurrent, bPush);
    }
}

void AxiSection::UpdateLnElemAttrib(CPrElem* e)
{
    if (m_pSection) {
        m_pSection->UpdateLnElemAttrib(e);
    }
}

} // namespace svgeom
