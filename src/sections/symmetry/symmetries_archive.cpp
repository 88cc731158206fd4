#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/symmetries.h"

namespace svgeom {

namespace {

/// The least bytes of one entry's reference in the object array.
constexpr std::size_t kMinEntrySize = 2;

} // namespace

void Symmetries::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::size_t>(GetSize()));
        for (int i = 0; i < GetSize(); ++i) {
            ar.WriteObject(GetAt(i));
        }
        ar.WriteObject(m_pOwner);
    } else {
        ReadEntries(ar);
        // The stored owner is the section that holds the list, nothing else.
        bool ownerIsNew = false;
        CObject* owner = ar.ReadObject(nullptr, ownerIsNew);
        if (owner != static_cast<CObject*>(m_pOwner)) {
            if (ownerIsNew) {
                ar.DestroyObject(owner);
            }
            throw CArchiveException(CArchiveException::badClass, "symmetry list of another section");
        }
        if (GetTotalCopies() > kMaxTotalCopies) {
            throw CArchiveException(CArchiveException::badCount, "too many symmetric copies");
        }
    }
    if (m_pOwner) {
        AttachSection(m_pOwner);
    }
}

// Each entry is a new object of a symmetry class, so no entry can be held twice; entries read
// before a failure stay listed and are released with the list.
void Symmetries::ReadEntries(CArchive& ar)
{
    RemoveAllEntries();
    const std::size_t count = ar.ReadCountBounded(kMinEntrySize);
    for (std::size_t i = 0; i < count; ++i) {
        if (Symmetry* symmetry = ar.ReadOwnedObjectOf<Symmetry>()) {
            Add(symmetry);
        }
    }
}

void Symmetries::Serialize(PC& pc, CArchive& ar)
{
    for (int i = 0; i < GetSize(); ++i) {
        Symmetry* symmetry = GetAt(i);
        if (!symmetry) {
            continue;
        }
        symmetry->Serialize(pc, ar);
        if (ar.IsLoading() && m_pOwner) {
            symmetry->AttachOwner(m_pOwner);
        }
    }
}

} // namespace svgeom
