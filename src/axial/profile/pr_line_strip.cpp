// The profile strip's building, ownership and reference counting, and the work objects that the
// class shares.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/foundation/base/notify.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

namespace svgeom {

CMArc PrLineStrip::m_arcTemp(eLineCreateOwnedEnds);
CMArc PrLineStrip::m_arcTemp2(eLineCreateEnd);
MLineStrip PrLineStrip::m_stripTemp;

namespace {

/// Lets the work strip go of its borrowed arcs before it is destroyed, whether or not the module
/// closed the class first: it is defined after them, so it goes first.
struct WorkStripRelease
{
    WorkStripRelease() = default;
    WorkStripRelease(const WorkStripRelease&) = delete;
    WorkStripRelease& operator=(const WorkStripRelease&) = delete;
    ~WorkStripRelease() { PrLineStrip::CloseClass(); }
};

const WorkStripRelease theWorkStripRelease;

} // namespace

void PrLineStrip::InitClass()
{
    // A filled work strip means the setup is done, so repeated calls change nothing. After
    // CloseClass the strip is empty and the end point gone, and the class can be set up again.
    if (!m_stripTemp.IsEmpty()) {
        return;
    }
    if (!m_arcTemp2.GetQ()) {
        m_arcTemp2.SetQ(new C2DPoint);
    }
    m_stripTemp.AddLine(&m_arcTemp);
    m_stripTemp.AddLine(&m_arcTemp2);
}

void PrLineStrip::CloseClass()
{
    // The work strip borrows its arcs: it lets go of them, and the point that the second arc
    // made for its end goes with it.
    m_stripTemp.RemoveAll();
    // The strip has been emptied by now, so it no longer refers to this point. On a second call
    // the pointer is null and the delete does nothing.
    delete m_arcTemp2.GetQ();
    m_arcTemp2.SetQ(nullptr);
    m_arcTemp2.SetP(nullptr);
}

PrLineStrip::PrLineStrip() = default;

PrLineStrip::~PrLineStrip()
{
    ReleaseAll();
    RemoveAll();
}

void PrLineStrip::FindNeighbours(const CPrPoint* pt, CPrLine** previous, CPrLine** next) const
{
    *previous = nullptr;
    *next = nullptr;
    // Both answers are already null here, so a null point reports no neighbours.
    if (pt) {
        FindAdjoinedElements(pt, previous, next);
    }
}

void PrLineStrip::AddLine(CPrLine* line)
{
    if (!line) {
        return;
    }
    // A first line from a to b enters both points. A next line without P starts at the tail b and
    // adds its own Q, c. When the list already has points, a given P is not entered, so it should
    // be the current tail.
    if (!line->GetP() && !m_listConn.IsEmpty()) {
        line->SetP(m_listConn.GetTail());
    } else if (line->GetP() && m_listConn.IsEmpty()) {
        m_listConn.AddTail(line->GetP());
    }
    if (!line->GetQ()) {
        // A line without an end closes the strip: it runs back to the first connector, and no
        // point is added.
        line->SetQ(m_listConn.GetHead());
    } else {
        m_listConn.AddTail(line->GetQ());
    }
    AddTail(line);
}

CPrPoint* PrLineStrip::AddPoint(const C2DPoint& p, ECoordType ct, EPrLineType type, bool atHead)
{
    if (IsClosed()) {
        return nullptr;
    }
    auto* point = new CPrPoint(ct, eLineElemLine, m_pBundle);
    point->Set(p.X(), p.Y());
    // The first point has nothing to join, so it gets no line.
    CPrLine* line = m_listConn.IsEmpty() ? nullptr : CreatePrLineByType(type);
    if (line) {
        line->AttachBundle(m_pBundle);
        // The ends are taken before the new point enters the list, while head and tail are still
        // the old ones. At the head the line runs from the new point to the old head, which keeps
        // the strip's direction.
        line->SetP(atHead ? point : m_listConn.GetTail());
        line->SetQ(atHead ? m_listConn.GetHead() : point);
    }
    if (atHead) {
        m_listConn.AddHead(point);
        if (line) {
            AddHead(line);
        }
    } else {
        m_listConn.AddTail(point);
        if (line) {
            AddTail(line);
        }
    }
    return point;
}

void PrLineStrip::AttachBundle(CBundle* bundle)
{
    m_pBundle = bundle;
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->AttachBundle(bundle);
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->AttachBundle(bundle);
    }
}

CBundle* PrLineStrip::GetBundle() const
{
    // The answer comes from the last connector, not from m_pBundle, so a strip without connectors
    // reports null even after AttachBundle.
    return m_listConn.IsEmpty() ? nullptr : m_listConn.GetTail()->GetBundle();
}

void PrLineStrip::AttachView(SVObject* view)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->AttachView(view);
    }
}

void PrLineStrip::UpdateNotifySink()
{
    // A sink once found is kept and not asked for again.
    if (m_pNotifySink || !m_pUnkOuter) {
        return;
    }
    void* sink = nullptr;
    if (m_pUnkOuter->QueryInterface(INotify::kIid, &sink) == status::kOk && sink) {
        // The outer object outlives the strip: a plain pointer is kept.
        m_pNotifySink = static_cast<INotify*>(sink);
        m_pNotifySink->Release();
    }
}

void PrLineStrip::Init(void* bundle, bool reset)
{
    if (!bundle) {
        return;
    }
    // The cast from void* adjusts nothing, so the caller must pass a CBundle pointer. The lines
    // need the bundle before their Init, which sizes their patches by its knot intervals.
    AttachBundle(static_cast<CBundle*>(bundle));
    UpdateNotifySink();
    if (reset) {
        Reset(static_cast<EValidLevel>(1));
    }
    // Without lines the points are initialised here; otherwise each line's Init does it for its
    // two ends.
    if (IsEmpty()) {
        for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
            m_listConn.GetNext(pos)->Init(false);
        }
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        line->AttachNotifySink(m_pNotifySink);
        line->Init();
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->AttachNotifySink(m_pNotifySink);
    }
    // A line that is already initialised clears the selection of itself and its P. The last Q of
    // an open strip is no line's P, so it is cleared here.
    if (!IsEmpty() && GetTail()->GetQ()) {
        GetTail()->GetQ()->ClearSelected();
    }
}

void PrLineStrip::Init(MMC* mmc)
{
    UpdateNotifySink();
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        line->AttachNotifySink(m_pNotifySink);
        line->Init(mmc);
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->AttachNotifySink(m_pNotifySink);
    }
}

void PrLineStrip::ClearLists()
{
    // Hosts may still hold points or lines through their interfaces: they are released, not
    // deleted.
    ReleaseAll();
    RemoveAll();
}

CPrElem* PrLineStrip::GetPrElem(int i, bool line) const
{
    // Only the connector index is checked here, with null for one out of range; a line index goes
    // to GetElement as it is.
    if (line) {
        return GetElement(i);
    }
    return i >= 0 && i < m_listConn.GetCount() ? GetConnector(i) : nullptr;
}

TextureBase* PrLineStrip::GetSideTexture(bool create)
{
    if (IsEmpty()) {
        return nullptr;
    }
    TextureBase* texture = GetHead()->GetTexture(create);
    // The lines share the head's texture. Without create, the head's is merely reported and
    // nothing is attached.
    if (texture && create) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            GetNext(pos)->AttachTexture(texture);
        }
    }
    return texture;
}

void PrLineStrip::ReleaseSideTexture()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->ReleaseTexture();
    }
}

void PrLineStrip::SetRegularityAll(char c)
{
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->SetRegularity(c);
    }
}

void PrLineStrip::Replicate(const PrLineStrip& src)
{
    std::vector<CPrPoint*> points;
    for (POSITION pos = src.m_listConn.GetHeadPosition(); pos;) {
        // The points are copied first, in order, so that neighbouring line copies can share them
        // and none is shared with the source.
        points.push_back(new CPrPoint(*src.m_listConn.GetNext(pos)));
        m_listConn.AddTail(points.back());
    }
    if (src.IsConnector()) {
        return;
    }
    const bool closed = src.IsClosed();
    std::size_t next = 0;
    CPrLine* first = nullptr;
    CPrLine* previous = nullptr;
    for (POSITION pos = src.GetHeadPosition(); pos;) {
        CPrLine* copy = src.GetNext(pos)->Replicate();
        CPrPoint* start = previous ? previous->GetQ() : points.at(next++);
        // GetNext has already advanced pos, so null means that this is the last line. For closed
        // a, b, c the lines take a-b, b-c and c-a, the last returning to the first copy's P; a
        // single closed line ends at its own start.
        const bool closing = pos == nullptr && closed;
        copy->SetP(start);
        copy->SetQ(closing ? (first ? first->GetP() : start) : points.at(next++));
        AddTail(copy);
        if (!first) {
            first = copy;
        }
        previous = copy;
    }
}

// Reference counting.

ULONG PrLineStrip::AddRef()
{
    // Under an outer object the count is kept there and m_nRef stays untouched, so the delete in
    // Release is not reached.
    if (m_pUnkOuter) {
        return m_pUnkOuter->AddRef();
    }
    return static_cast<ULONG>(++m_nRef);
}

ULONG PrLineStrip::Release()
{
    if (m_pUnkOuter) {
        return m_pUnkOuter->Release();
    }
    if (--m_nRef == 0) {
        // The strip must have been made with new, and no member may be read after this, hence the
        // literal 0.
        delete this;
        return 0;
    }
    return static_cast<ULONG>(m_nRef);
}

} // namespace svgeom
