// The profile strip's stored forms: the archive, the staged record of its lines' textures, the
// XML element.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace svgeom {

namespace {

// Stores and loads the strip in two forms, a binary archive and an XML element, and estimates the
// archive size. A binary load empties the strip, lets the base class read the lists, then accepts
// them only if they hold this record's own objects joined in one chain; a failure on the way
// releases what was read and rethrows. An XML load works in a fixed order: points first, then the
// list of line kinds, then lines built on those points, and last each line's own data. Both
// directions of the XML form run through the same methods, which branch on IsLoading.
constexpr const char* kXmlStrip = "PrLS";
constexpr const char* kXmlClosed = "Cl";
constexpr const char* kXmlPoints = "LsP";
constexpr const char* kXmlPoint = "PrP";
constexpr const char* kXmlLines = "Lns";
constexpr const char* kXmlKinds = "T";
constexpr INT32 kXmlKindLine = 0;
constexpr INT32 kXmlKindArc = 1;

/// The size of a stored list count: 2 bytes, or 6 from 65535 elements on.
constexpr std::size_t kSmallCountSize = 2;
constexpr std::size_t kLargeCountSize = 6;
constexpr int kLargeCount = 65535;
/// Each element after the first refers to its class record in this many bytes.
constexpr std::size_t kClassReferenceSize = 6;

// The larger size starts at the limit itself: 65534 elements take 2 bytes for the count, 65535
// take 6.
std::size_t CountSize(int count)
{
    return count >= kLargeCount ? kLargeCountSize : kSmallCountSize;
}

// Adds the count, one class record taken from the head, a class reference for each further element
// and the elements' own estimates. Three elements give 2 + the class record + 2 * 6 + three
// estimates. An empty list costs its count alone and returns early, because there is no head to
// ask.
template <typename List, typename Estimate>
std::size_t EstimateList(const List& list, Estimate estimate)
{
    std::size_t size = CountSize(list.GetCount());
    if (list.IsEmpty()) {
        return size;
    }
    size += Elemt::GetStorageClassSize(list.GetHead());
    size += kClassReferenceSize * static_cast<std::size_t>(list.GetCount() - 1);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        size += estimate(*list.GetNext(pos));
    }
    return size;
}

[[noreturn]] void RefuseLoaded(const char* what)
{
    throw CArchiveException(CArchiveException::badClass, what);
}

} // namespace

void PrLineStrip::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Base::Serialize(ar);
        return;
    }
    ClearLists();
    // The mark must be taken before the base class reads, since ReadHere takes whatever was listed
    // after it as this record's own.
    const std::size_t mark = ar.GetLoadMark();
    try {
        Base::Serialize(ar);
        // The check sits inside the try block so that a strip it refuses is released in the same
        // way as one whose reading broke off.
        CheckLoaded(ReadHere(ar, mark));
    } catch (...) {
        ReleaseLoaded(ReadHere(ar, mark));
        throw;
    }
}

std::unordered_set<const CObject*> PrLineStrip::ReadHere(const CArchive& ar, std::size_t mark)
{
    const std::vector<CObject*> objects = ar.ObjectsListedSince(mark);
    return {objects.begin(), objects.end()};
}

void PrLineStrip::ReleaseLoaded(const std::unordered_set<const CObject*>& readHere)
{
    // What this record read itself goes with it, once each, ends that only a line named among
    // them; a member that refers to another record's object is only dropped, since it is that
    // record's to release.
    std::unordered_set<CPrElem*> own;
    // Lines of an open chain share points, so the same point arrives here more than once; the set
    // keeps one entry and thus one Release. A null end is passed over.
    auto gather = [&](CPrElem* member) {
        if (member && readHere.count(member)) {
            own.insert(member);
        }
    };
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        gather(line);
        gather(line->GetP());
        gather(line->GetQ());
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        gather(m_listConn.GetNext(pos));
    }
    // Both lists are emptied before the first Release, so neither ever holds a released element.
    RemoveAll();
    m_listConn.RemoveAll();
    for (CPrElem* member : own) {
        member->Release();
    }
}

// Throws at the first rule that fails and changes nothing itself; Serialize does the releasing.
// Ownership is tested first, then the counts, then the ends of each line, and the chain as a whole
// last.
void PrLineStrip::CheckLoaded(const std::unordered_set<const CObject*>& readHere) const
{
    auto isOwn = [&readHere](const auto& list) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            if (!readHere.count(list.GetNext(pos))) {
                return false;
            }
        }
        return true;
    };
    if (!isOwn(*this) || !isOwn(m_listConn)) {
        RefuseLoaded("profile strip: a member belongs to another record");
    }
    const int lines = GetCount();
    const int points = m_listConn.GetCount();
    if (lines == 0) {
        return;
    }
    // A closed chain has as many points as lines, an open one has one more: 4 lines go with 4 or 5
    // points.
    if (points != lines && points != lines + 1) {
        RefuseLoaded("profile strip: points and lines disagree");
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CPrLine* line = GetNext(pos);
        if (!line->GetP() || !line->GetQ() || !m_listConn.Find(line->GetP()) || !m_listConn.Find(line->GetQ())) {
            RefuseLoaded("profile strip: a line ends at no point of the strip");
        }
    }
    if (!IsLinked(false, false)) {
        RefuseLoaded("profile strip: the lines do not form a chain");
    }
}

void PrLineStrip::Serialize(PC& pc, CArchive& ar)
{
    // Only the lines are visited, in list order; the points get no call from here.
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Serialize(pc, ar);
    }
}

std::size_t PrLineStrip::GetStorageSizeUpperEstim() const
{
    const ElementList& lines = *this;
    return EstimateList(lines, [](const CPrLine& line) { return line.GetStorageSizeUpperEstim(); }) +
           EstimateList(m_listConn, [](const CPrPoint& point) { return point.GetStorageSizeUpperEstim(); });
}

// XML.

void PrLineStrip::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlStrip, true)) {
        return;
    }
    // When storing, this is the value written; when loading, it is the variable that receives the
    // stored flag and is passed on to build the lines.
    bool closed = IsClosed();
    pc.PersistBool(kXmlClosed, closed);
    // Points come before lines because BuildXmlLines takes the ends of its lines from the point
    // list.
    if (pc.PersistElement(kXmlPoints, true)) {
        if (pc.IsLoading()) {
            LoadXmlPoints(pc, static_cast<int>(pc.GetCurElem().CountChildren(kXmlPoint)));
        } else {
            for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
                m_listConn.GetNext(pos)->PersistXML(pc);
            }
        }
        pc.PopElement(false);
    }
    if (pc.PersistElement(kXmlLines, true)) {
        SetClosed(eTriUndef);
        PersistXmlLines(pc, closed);
        pc.PopElement(false);
    } else {
        // With no lines element there is no chain to build, so the flag read above is set
        // directly.
        SetClosed(closed ? eTriTrue : eTriFalse);
    }
    pc.PopElement(false);
}

void PrLineStrip::LoadXmlPoints(PCEx& pc, int count)
{
    // Hosts may still hold the old points and lines: they are released, not deleted.
    ClearLists();
    for (int i = 0; i < count; ++i) {
        auto* point = new CPrPoint;
        point->AttachBundle(m_pBundle);
        m_listConn.AddTail(point);
        // Points share one tag, so the index selects which of these children the next PersistXML
        // reads.
        pc.SetOccurrence(static_cast<WORD>(i));
        point->PersistXML(pc);
    }
}

void PrLineStrip::PersistXmlLines(PCEx& pc, bool closed)
{
    // Collected from the present lines for storing; when loading, the stored kinds take their
    // place in PersistArrayInt and the lines are then built from them.
    std::vector<INT32> kinds;
    for (POSITION pos = GetHeadPosition(); pos;) {
        kinds.push_back(GetNext(pos)->IsKindOf(RUNTIME_CLASS(CPrArc)) ? kXmlKindArc : kXmlKindLine);
    }
    pc.PersistArrayInt(kXmlKinds, kinds);
    if (pc.IsLoading()) {
        BuildXmlLines(kinds, closed);
    }
    // Lines and arcs are stored under tags of their own: each is found among the children of
    // its own tag.
    WORD lineOccurrence = 0;
    // Kinds 0, 1, 0 are read as line child 0, arc child 0 and line child 1.
    WORD arcOccurrence = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        WORD& occurrence = line->IsKindOf(RUNTIME_CLASS(CPrArc)) ? arcOccurrence : lineOccurrence;
        if (pc.IsLoading()) {
            pc.SetOccurrence(occurrence);
        }
        ++occurrence;
        line->PersistXML(pc);
    }
}

// Makes a line or arc between each pair of neighbouring points. Four points give 3 lines in an
// open strip and 4 in a closed one. Surplus kinds are ignored; too few, or a closed strip of fewer
// than two points, empty the strip and throw.
void PrLineStrip::BuildXmlLines(const std::vector<INT32>& kinds, bool closed)
{
    const int points = m_listConn.GetCount();
    const int lines = closed ? points : std::max(points - 1, 0);
    if (static_cast<int>(kinds.size()) < lines || (closed && points < 2)) {
        ClearLists();
        throw CInvalidArgException("profile strip: the stored kinds do not match its points");
    }
    // The old lines go, but the points stay, because the new lines are attached to them below.
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Release();
    }
    ElementList::RemoveAll();
    std::vector<CPrPoint*> ends;
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        ends.push_back(m_listConn.GetNext(pos));
    }
    for (int i = 0; i < lines; ++i) {
        // Any kind other than kXmlKindLine makes an arc.
        CPrLine* line = kinds[static_cast<std::size_t>(i)] == kXmlKindLine ? new CPrLine : new CPrArc;
        line->AttachBundle(m_pBundle);
        line->SetP(ends[static_cast<std::size_t>(i)]);
        line->SetQ(ends[static_cast<std::size_t>((i + 1) % points)]);
        AddTail(line);
    }
}

} // namespace svgeom
