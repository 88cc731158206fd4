/*
 * Holds the ordered list of a section's symmetries, with one reference for each entry. Entries are
 * attached to the section as they come in, and on leaving they are detached and released. AddNew
 * sends the structure notice itself, whereas removing and replacing leave it to the caller, so
 * that several removals can share one notice. Walks over the list skip null entries. Reference
 * counting goes to the outer object where there is one.
 */
#include "svgeom/sections/symmetry/symmetries.h"

#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"

namespace svgeom {

Symmetry* Symmetries::CreateSymmetry(int kind)
{
    switch (kind) {
    case eSymmAxial:
        return new AxialSymmetry;
    case eSymmMirror:
        return new MirrorSymmetry;
    case eSymmTranslation:
        return new TranslationSymmetry;
    default:
        return nullptr;
    }
}

Symmetries::~Symmetries()
{
    RemoveAllEntries();
}

Symmetry* Symmetries::AddNew(int kind, int index)
{
    Symmetry* symmetry = CreateSymmetry(kind);
    if (!symmetry) {
        return nullptr;
    }
    // Attached before it is listed, so the symmetry knows its section by the time the structure
    // notice goes out.
    symmetry->AttachOwner(m_pOwner);
    if (index < 0) {
        Add(symmetry);
    } else {
        InsertAt(index, symmetry);
    }
    NotifyStructure();
    return symmetry;
}

void Symmetries::Copy(const Symmetries& src)
{
    RemoveAllEntries();
    for (int i = 0; i < src.GetSize(); ++i) {
        // Entries are replicated rather than shared, because a symmetry has a single owner. Null
        // entries are dropped, so later ones can move up: [A, null, B] yields two entries.
        Symmetry* replica = src[i] ? src[i]->Replicate() : nullptr;
        if (!replica) {
            continue;
        }
        replica->AttachOwner(m_pOwner);
        Add(replica);
    }
}

void Symmetries::LetGo(Symmetry* symmetry) const
{
    if (!symmetry) {
        return;
    }
    // A host may still hold the symmetry after the section went: it must tell that section nothing.
    if (symmetry->GetOwner() == m_pOwner) {
        // Skipped for a symmetry that meanwhile belongs to another section, whose link must stay.
        symmetry->AttachOwner(nullptr);
    }
    symmetry->Release();
}

void Symmetries::RemoveEntry(int index)
{
    Symmetry* symmetry = GetAt(index);
    // The slot goes before the release, so the list doesn't hold a pointer to an object that LetGo
    // may have destroyed.
    RemoveAt(index);
    LetGo(symmetry);
}

void Symmetries::RemoveAllEntries()
{
    while (GetSize() > 0) {
        RemoveEntry(GetSize() - 1);
    }
}

// Takes over the caller's reference to `symmetry`. If that object is already in the slot, the list
// would hold two references for one entry, so the spare one is released. LetGo would be wrong for
// it, since it would also cut the owner link set just before.
void Symmetries::ReplaceEntry(int index, Symmetry* symmetry)
{
    Symmetry* former = GetAt(index);
    SetAt(index, symmetry);
    if (symmetry) {
        symmetry->AttachOwner(m_pOwner);
    }
    if (former != symmetry) {
        LetGo(former);
    } else if (former) {
        former->Release();
    }
}

int Symmetries::GetCount(ETri enabled, ETri visible) const
{
    // eTriAny accepts both states; with eTriTrue the flag must be true, and with any other filter
    // it must be false.
    auto passes = [](ETri filter, bool flag) { return filter == eTriAny || (filter == eTriTrue) == flag; };
    int count = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const Symmetry* symmetry = GetAt(i);
        if (symmetry && passes(enabled, symmetry->IsEnabled()) && passes(visible, symmetry->IsVisible())) {
            ++count;
        }
    }
    return count;
}

long long Symmetries::GetTotalCopies() const
{
    long long copies = 1;
    for (int i = 0; i < GetSize(); ++i) {
        const Symmetry* symmetry = GetAt(i);
        if (symmetry && symmetry->IsEnabled()) {
            // Symmetries multiply: repeats of 3 and 1 give 4 × 2 = 8 copies, the original
            // included. Disabled entries leave the product alone.
            copies *= static_cast<long long>(symmetry->GetRepeat()) + 1;
            // Tested after each factor, so the product stops growing once it passes the limit. The
            // value returned then only means "too many", which is how Serialize uses it when it
            // loads a list.
            if (copies > kMaxTotalCopies) {
                return kMaxTotalCopies + 1;
            }
        }
    }
    return copies;
}

bool Symmetries::IsEnabledNonTrivial() const
{
    for (int i = 0; i < GetSize(); ++i) {
        const Symmetry* symmetry = GetAt(i);
        if (symmetry && symmetry->IsEnabled() && symmetry->GetRepeat() > 0) {
            return true;
        }
    }
    return false;
}

void Symmetries::Translate(const SMat& v)
{
    for (int i = 0; i < GetSize(); ++i) {
        if (Symmetry* symmetry = GetAt(i)) {
            symmetry->Translate(v);
        }
    }
}

void Symmetries::AttachSection(Section* owner)
{
    m_pOwner = owner;
    for (int i = 0; i < GetSize(); ++i) {
        if (Symmetry* symmetry = GetAt(i)) {
            symmetry->AttachOwner(owner);
        }
    }
}

HRESULT Symmetries::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ISymmetries::kIid || iid == IUnknown::kIid) {
        *out = static_cast<ISymmetries*>(&m_xSymmetries);
    } else if (iid == IArray2::kIid) {
        *out = static_cast<IArray2*>(&m_xArray2);
    } else {
        *out = nullptr;
        return status::kNoInterface;
    }
    AddRef();
    return status::kOk;
}

ULONG Symmetries::AddRef()
{
    return m_pOuter ? m_pOuter->AddRef() : ++m_nRefCount;
}

ULONG Symmetries::Release()
{
    return m_pOuter ? m_pOuter->Release() : m_nRefCount;
}

} // namespace svgeom
