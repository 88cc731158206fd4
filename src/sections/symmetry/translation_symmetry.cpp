#include "svgeom/sections/symmetry/translation_symmetry.h"

#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"

#include "foundation/math/vector_out.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(TranslationSymmetry, Symmetry, 19 | CRuntimeClass::kVersionableSchema)

TranslationSymmetry::TranslationSymmetry() = default;

TranslationSymmetry::TranslationSymmetry(const TranslationSymmetry& other)
    : Symmetry(other), m_vTranslation(other.m_vTranslation)
{}

TranslationSymmetry& TranslationSymmetry::operator=(const TranslationSymmetry& other)
{
    Symmetry::operator=(other);
    m_vTranslation = other.m_vTranslation;
    return *this;
}

// Symmetries act in section coordinates, so the step is along the section's axes, not the
// instance's own: a translation after a rotation moves every rotated copy the same way.
void TranslationSymmetry::Apply(MFrame& frame)
{
    ApplyLoc(frame);
    Symmetry::Apply(frame);
}

void TranslationSymmetry::ApplyLoc(MFrame& frame) const
{
    frame.TranslateGlob(m_vTranslation);
}

void TranslationSymmetry::GetInstanceFrame(int instance, MFrame& frame)
{
    frame.Reset();
    if (instance > 0) {
        frame.TranslateGlob(m_vTranslation * instance);
    }
}

void TranslationSymmetry::GetType(char* name) const
{
    WriteTypeName("Translation", name);
}

Symmetry* TranslationSymmetry::Replicate() const
{
    auto* replica = new TranslationSymmetry;
    replica->Symmetry::Copy(*this);
    replica->m_vTranslation = m_vTranslation;
    return replica;
}

void TranslationSymmetry::Serialize(CArchive& ar)
{
    Symmetry::Serialize(ar);
    MatWriter::Serialize(ar, m_vTranslation);
}

HRESULT TranslationSymmetry::QueryInterface(REFIID iid, void** out)
{
    const HRESULT base = Symmetry::QueryInterface(iid, out);
    if (base != status::kNoInterface) {
        return base;
    }
    if (iid != ILocation::kIid) {
        return status::kNoInterface;
    }
    *out = static_cast<ILocation*>(&m_xLocation);
    AddRef();
    return status::kOk;
}

template <>
HRESULT LocationPart<TranslationSymmetry>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    if (iid != ILocation::kIid) {
        *out = nullptr;
        return status::kNoInterface;
    }
    *out = static_cast<ILocation*>(this);
    m_pOwner->AddRef();
    return status::kOk;
}

template <>
HRESULT LocationPart<TranslationSymmetry>::GetLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->m_vTranslation, x, y, z);
}

template <>
HRESULT LocationPart<TranslationSymmetry>::SetLocation(double x, double y, double z)
{
    const SMat v(x, y, z);
    if (v.Is(m_pOwner->m_vTranslation, kLocationSameTol)) {
        return status::kOk;
    }
    m_pOwner->m_vTranslation = v;
    m_pOwner->NotifyEdit(TranslationSymmetry::kLevelStructure);
    return status::kOk;
}

} // namespace svgeom
