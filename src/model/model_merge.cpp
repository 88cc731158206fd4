// Moving sections between models: merging with replacement of matching sections, copying debug
// state from a matching model, replication, and a replica of one section.

#include "svgeom/model/model.h"

#include "section_name_token.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// Name tokens shorter than this are too weak for a merge to match by.
constexpr std::size_t kMergeTokenMinLength = 8;
/// The copy of a replica lies this many sizes further along its x axis.
constexpr double kReplicaOffset = 1.1;
constexpr const char* kReplicaSuffix = "_Replica";

/// The first top-level section whose name contains `token`, as a name query of the model finds it.
Section* FindByToken(Model& model, const CString& token)
{
    ObjectContext byName(ObjectContext::eParamFindSectionByName, false);
    byName.m_nParam = reinterpret_cast<LONG_PTR>(token.c_str());
    model.GetContext(byName);
    return reinterpret_cast<Section*>(byName.m_nResult);
}

/// A serial identity for replication: the source's hash, given one first when it has none.
DWORD IdentityOf(Section& source)
{
    static DWORD nextSerial = 0;
    if (source.GetHash() == 0) {
        source.SetHash(++nextSerial);
    }
    return source.GetHash();
}

} // namespace

/// The first top-level section of a model for each hash, with its slot, kept up to date while a
/// merge replaces and appends, so that each lookup is a single probe. The table is open
/// addressing over the hashes, which are never 0; a hash whose section went keeps its place with
/// no section.
class ModelMergeIndex
{
public:
    struct Entry
    {
        Section* section = nullptr;
        int slot = -1;
    };

    /// The index of model's sections, with room for `incoming` more without growing.
    ModelMergeIndex(const Model& model, int incoming)
    {
        Reserve(static_cast<std::size_t>(model.GetSectCount(false)) + static_cast<std::size_t>(std::max(incoming, 0)));
        for (int i = 0; i < model.GetSectCount(false); ++i) {
            if (Section* section = model.GetSection(i); section && section->GetHash() != 0) {
                Add(section->GetHash(), Entry{section, i});
            }
        }
    }
    Entry Find(DWORD hash) const
    {
        const Cell* cell = hash != 0 ? &m_cells[CellOf(hash)] : nullptr;
        return cell && cell->hash == hash ? Entry{cell->section, cell->slot} : Entry{};
    }
    /// The slot that holds `section`, −1 when the index does not know it.
    int SlotOf(const Section* section) const
    {
        const Entry entry = section ? Find(section->GetHash()) : Entry{};
        return entry.section == section ? entry.slot : -1;
    }
    /// `replacement` took the place of `old`, which had the hash `oldHash` and may be gone now.
    void Replaced(DWORD oldHash, const Section* old, Section* replacement, int slot)
    {
        if (oldHash != 0) {
            if (Cell& cell = m_cells[CellOf(oldHash)]; cell.hash == oldHash && cell.section == old) {
                cell.section = nullptr;
                cell.slot = -1;
            }
        }
        if (replacement->GetHash() != 0 && slot >= 0) {
            Add(replacement->GetHash(), Entry{replacement, slot});
        }
    }
    /// `section` was appended after every other, at `slot`.
    void Appended(Section* section, int slot)
    {
        if (section->GetHash() != 0) {
            Add(section->GetHash(), Entry{section, slot});
        }
    }

private:
    struct Cell
    {
        Section* section = nullptr;
        int slot = -1;
        DWORD hash = 0; ///< 0 for a free cell
    };

    /// The cell of `hash`, or the free cell where it would go. Hashes that count up, as serial
    /// numbers do, take neighbouring cells; the prime size spreads hashes with a common factor.
    std::size_t CellOf(DWORD hash) const
    {
        std::size_t at = static_cast<std::size_t>(hash) % m_cells.size();
        while (m_cells[at].hash != 0 && m_cells[at].hash != hash) {
            at = at + 1 == m_cells.size() ? 0 : at + 1;
        }
        return at;
    }
    /// Gives `hash` the entry unless it already has a section.
    void Add(DWORD hash, const Entry& entry)
    {
        if (2 * (m_used + 1) > m_cells.size()) {
            Reserve(2 * m_used + 2);
        }
        Cell& cell = m_cells[CellOf(hash)];
        if (cell.hash == 0) {
            cell.hash = hash;
            ++m_used;
        } else if (cell.section) {
            return;
        }
        cell.section = entry.section;
        cell.slot = entry.slot;
    }
    /// Room for `count` hashes at most half full.
    void Reserve(std::size_t count)
    {
        if (!m_cells.empty() && 2 * count <= m_cells.size()) {
            return;
        }
        std::vector<Cell> old = std::exchange(m_cells, std::vector<Cell>(PrimeFrom(std::max(2 * count, kFirstCells))));
        for (const Cell& cell : old) {
            if (cell.hash != 0) {
                m_cells[CellOf(cell.hash)] = cell;
            }
        }
    }
    static std::size_t PrimeFrom(std::size_t n)
    {
        const auto isPrime = [](std::size_t k) {
            for (std::size_t d = 2; d * d <= k; ++d) {
                if (k % d == 0) {
                    return false;
                }
            }
            return k >= 2;
        };
        while (!isPrime(n)) {
            ++n;
        }
        return n;
    }

    static constexpr std::size_t kFirstCells = 17;

    std::vector<Cell> m_cells;
    std::size_t m_used = 0;
};

void Model::Merge(Model* other, bool init)
{
    if (!other || other == this) {
        return;
    }
    ModelMergeIndex hashes(*this, other->m_arrSections.GetValidCount());
    std::vector<Section*> noted;
    m_bSharesSections = true;
    other->m_bSharesSections = true;
    for (int i = 0; i < other->m_arrSections.GetValidCount(); ++i) {
        Section* source = other->m_arrSections.GetAt(i);
        if (!source) {
            continue;
        }
        if (init && !source->GetParent()) {
            source->SetFlag(Section::kFlagJustMerged, true, false);
        }
        if (!MergeOne(*source, init, hashes)) {
            continue;
        }
        if (init) {
            source->InitEx(false);
            noted.push_back(source);
        }
    }
    if (init && !noted.empty()) {
        MMC record;
        record.m_nPass = kMmcPassInit;
        record.m_dScale = GetMaxDimens();
        for (Section* section : noted) {
            section->Init(record);
        }
    }
}

Section* Model::FindMergeMatch(Section& source, const ModelMergeIndex& hashes)
{
    if (source.GetHash() != 0) {
        if (Section* match = hashes.Find(source.GetHash()).section) {
            return match;
        }
    }
    const CString token = SectionNameToken(source.GetNameString());
    return token.size() >= kMergeTokenMinLength ? FindByToken(*this, token) : nullptr;
}

bool Model::MergeOne(Section& source, bool init, ModelMergeIndex& hashes)
{
    Section* match = FindMergeMatch(source, hashes);
    if (match == &source || IsListed(&source)) {
        return false;
    }
    // The merged section stays in the other model as well: this model takes a reference of its own.
    source.AddRef();
    if (match) {
        if (init) {
            source.CopyDebugInfo(match);
        }
        // A match known by its slot is replaced there; another, found by its name, wherever it is.
        const int slot = hashes.SlotOf(match);
        const DWORD matchHash = match->GetHash();
        const bool inSlot = slot >= 0 && m_nEmptySlots == 0 && m_arrSections.GetAt(slot) == match;
        if ((inSlot ? ReplaceInSlot(slot, &source, false) : ReplaceSection(match, &source, false)) < 0) {
            source.Release();
            return false;
        }
        hashes.Replaced(matchHash, match, &source, inSlot ? slot : -1);
        return true;
    }
    if (AddSection(&source, -1, false) < 0) {
        source.Release();
        return false;
    }
    hashes.Appended(&source, m_arrSections.GetValidCount() - 1);
    return true;
}

void Model::CopyState(Model* other)
{
    if (!other) {
        return;
    }
    SetDrawAxis(other->GetDrawAxisFlag());
    CPtrArray flat;
    ListSectionsFlat(&flat);
    CPtrArray otherFlat;
    other->ListSectionsFlat(&otherFlat);
    for (int i = 0; i < flat.GetSize(); ++i) {
        auto* section = static_cast<Section*>(flat.GetAt(i));
        if (!section) {
            continue;
        }
        Section* match = nullptr;
        // A section without a hash has no identity to look up: hash 0 would name any other.
        if (section->GetHash() != 0) {
            ObjectContext byId(ObjectContext::eParamFindSectionById, true);
            byId.m_nParam = static_cast<LONG_PTR>(section->GetHash());
            other->GetContext(byId);
            match = reinterpret_cast<Section*>(byId.m_nResult);
        }
        if (!match) {
            match = FindFlatByToken(otherFlat, SectionNameToken(section->GetNameString()));
        }
        if (match) {
            section->CopyDebugInfo(match);
        }
    }
}

Section* Model::FindFlatByToken(const CPtrArray& flat, const CString& token)
{
    if (token.empty()) {
        return nullptr;
    }
    for (int i = 0; i < flat.GetSize(); ++i) {
        auto* candidate = static_cast<Section*>(flat.GetAt(i));
        if (candidate && candidate->GetNameString().find(token) != CString::npos) {
            return candidate;
        }
    }
    return nullptr;
}

void Model::Replicate(Model& other, bool keepIds)
{
    QC record;
    record.m_bReplicate = keepIds;
    ReplicateEx(other, &record);
}

void Model::ReplicateEx(Model& other, QC* record)
{
    const bool keepIds = record && record->m_bReplicate;
    const int count = other.m_arrSections.GetValidCount();
    for (int i = 0; i < count; ++i) {
        Section* source = other.m_arrSections.GetAt(i);
        Section* copy = source ? source->Replicate(record) : nullptr;
        if (!copy) {
            continue;
        }
        // The copy carries its source's identity, so that a later merge or state copy matches them.
        if (keepIds) {
            copy->SetHash(IdentityOf(*source));
        }
        AddSectionCore(copy, -1, false, false);
    }
    if (count > 0) {
        Notify(eMmcNotifyStructure);
    }
}

Section* Model::AddReplica(Section* section)
{
    if (!section) {
        section = m_pCurSect;
    }
    Section* copy = section ? section->Replicate(nullptr) : nullptr;
    if (!copy) {
        return nullptr;
    }
    copy->GetFrame().Translate(kReplicaOffset * copy->GetSize(), 0.0, 0.0);
    copy->SetName(copy->GetNameString() + kReplicaSuffix);
    AddSection(copy, -1, false);
    return copy;
}

} // namespace svgeom
