#include "svgeom/sections/items/constraint.h"

#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/math/movement.h"
#include "svgeom/foundation/platform/archive.h"

#include "sections/persistence/archive_bool_word.h"

#include <cmath>
#include <cstdint>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(Constraint, CObject, 19 | CRuntimeClass::kVersionableSchema)

namespace {

/// A movement whose component along the allowed direction or axis, or within the allowed plane,
/// is below this is refused.
constexpr double kComponentTol = 1e-10;
/// The bytes of the enabled word and the two kinds.
constexpr std::size_t kFlagsAndKindsSize = 10;

} // namespace

Constraint::Constraint() = default;

ULONG Constraint::Release()
{
    const ULONG left = --m_nRefCount;
    if (left == 0) {
        delete this;
    }
    return left;
}

int Constraint::Filter(Movement& m) const
{
    return m.IsTranslation() ? FilterTranslation(m) : FilterRotation(m);
}

int Constraint::FilterTranslation(Movement& m) const
{
    switch (m_nTransKind) {
    case kTransFree:
        return kUnchanged;
    case kTransLocked:
        return m.IsTrivial() ? kUnchanged : kRefused;
    case kTransAlong: {
        const double along = m.GetTranslation().Prod(m_vTransDir);
        if (std::abs(along) < kComponentTol) {
            return kRefused;
        }
        m.SetTranslation(m_vTransDir * along);
        return kAdjusted;
    }
    default: {
        // Kinds read from an archive outside the known range act as the plane rule.
        SMat inPlane = m.GetTranslation();
        inPlane.ProjectToPlane(m_vTransDir);
        if (inPlane.IsZero(kComponentTol)) {
            return kRefused;
        }
        m.SetTranslation(inPlane);
        return kAdjusted;
    }
    }
}

int Constraint::FilterRotation(Movement& m) const
{
    if (m_nRotKind >= kRotFree) {
        return kUnchanged;
    }
    if (m_nRotKind == kRotLocked) {
        return m.IsTrivial() ? kUnchanged : kRefused;
    }
    // The rotation about a tilted axis becomes the turn by its component along the allowed axis.
    const double along = m.GetAxis().GetDirection().Prod(m_rotAxis.GetDirection());
    if (std::abs(along) < kComponentTol) {
        return kRefused;
    }
    m.SetAxis(m_rotAxis);
    m.SetAngle(m.GetAngle() * along);
    return kAdjusted;
}

std::size_t Constraint::GetStorageSize()
{
    return kFlagsAndKindsSize + MatWriter::GetStorageSize(MatWriter::eVector) +
           MatWriter::GetStorageSize(MatWriter::eLine);
}

void Constraint::Serialize(CArchive& ar)
{
    SerializeBoolWord(ar, m_bEnabled);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_nTransKind) << static_cast<std::int32_t>(m_nRotKind);
    } else {
        std::int32_t transKind = 0;
        std::int32_t rotKind = 0;
        ar >> transKind >> rotKind;
        m_nTransKind = transKind;
        m_nRotKind = rotKind;
    }
    MatWriter::Serialize(ar, m_vTransDir);
    MatWriter::Serialize(ar, m_rotAxis);
}

CArchive& operator>>(CArchive& ar, Constraint*& constraint)
{
    constraint = ar.ReadObjectOf<Constraint>();
    return ar;
}

} // namespace svgeom
