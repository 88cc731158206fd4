/*
 * Saves a sub-list of this list's vertices as plain indices into the list, and on loading turns
 * the indices back into pointers. This list must therefore hold the same vertices in the same
 * order both times.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/mesh/vertex_list_base.h"

#include <unordered_map>
#include <vector>

namespace svgeom {

namespace {
/// The element that holds a sub-list's indices.
constexpr const char* kSublistElement = "VI";
/// The index stored for a member that this list does not hold.
constexpr INT32 kNotListed = -1;
} // namespace

void VertexListBase::PersistSublist(PCEx& pc, TWPtrList<Vertex>& sub)
{
    std::vector<INT32> indices;
    if (pc.IsStoring()) {
        if (sub.IsEmpty()) {
            return;
        }
        std::unordered_map<const Vertex*, INT32> indexOf;
        INT32 next = 0;
        for (POSITION p = GetHeadPosition(); p; ++next) {
            // A vertex listed twice keeps its first index, as `try_emplace` leaves an existing
            // entry alone.
            indexOf.try_emplace(GetNext(p), next);
        }
        indices.reserve(static_cast<std::size_t>(sub.GetCount()));
        for (POSITION p = sub.GetHeadPosition(); p;) {
            const auto found = indexOf.find(sub.GetNext(p));
            indices.push_back(found == indexOf.end() ? kNotListed : found->second);
        }
        PCExBase::PersistDataIntAuto(pc, kSublistElement, indices, 1);
        return;
    }
    PCExBase::PersistDataIntAuto(pc, kSublistElement, indices, 1);
    sub.RemoveAll();
    std::vector<Vertex*> listed;
    listed.reserve(static_cast<std::size_t>(GetCount()));
    for (POSITION p = GetHeadPosition(); p;) {
        listed.push_back(GetNext(p));
    }
    for (const INT32 index : indices) {
        // An index out of range gives an empty entry, which keeps count and order: with A, B, C in
        // this list, a stored 2, -1 loads as C, null.
        const bool inRange = index >= 0 && static_cast<std::size_t>(index) < listed.size();
        sub.AddTail(inRange ? listed[static_cast<std::size_t>(index)] : nullptr);
    }
}

} // namespace svgeom
