// The revolution strip's life: construction, building the mirror lists from the profile, and
// keeping both directions of their links.

#include "svgeom/sectiontypes/revolution/sor_strip.h"
#include "svgeom/core/mmc.h"

namespace svgeom {

// Keeps the elements and connectors of a revolution strip as a mirror of its profile, one element
// per line and one connector per point. Each mirror object points to its profile object, and that
// object's data word points back. Init builds the mirror through Create and does nothing more
// until a reset or a forced call drops the flags. ClearStacks takes the mirror down, and Update
// ties both sides together again by position after an edit.
SORStrip::SORStrip() = default;

SORStrip::~SORStrip()
{
    Clear();
}

// The strip keeps no count of its own: references are counted on the outer object. Without an
// outer object, AddRef and Release both give 0 and count nothing.
ULONG SORStrip::AddRef()
{
    return m_pOuter ? m_pOuter->AddRef() : 0;
}

ULONG SORStrip::Release()
{
    return m_pOuter ? m_pOuter->Release() : 0;
}

// Reads a line's data word back as its element. The words are written as Elemt pointers, so the
// cast down starts from Elemt as well; a StackSOR pointer stored without that step could come back
// as a wrong address if the base does not sit at the start of the object.
StackSOR* SORStrip::StackOf(const CMLine* line)
{
    return static_cast<StackSOR*>(StackSOR::GetStack(line));
}

CApex2D* SORStrip::ApexOf(const C2DPoint* point)
{
    return static_cast<CApex2D*>(StackSOR::GetStack(point));
}

void SORStrip::Create()
{
    if (m_bCreated) {
        return;
    }
    // An earlier build goes first: m_bCreated may have been dropped while the lists were still
    // full, as Reset does for a rebuild record.
    ClearStacks();
    // A profile that is a lone point gets one connector and no element.
    if (m_profile.IsConnector()) {
        AddApex(m_profile.GetConnector(0));
    } else {
        const bool closed = m_profile.IsClosed();
        for (POSITION pos = m_profile.GetHeadPosition(); pos;) {
            CMLine* line = m_profile.GetNext(pos);
            // GetNext has already moved pos on, so null marks the last line. In a closed profile
            // no line counts as last, because its final point is the first line's start.
            AddStack(line, /*notLast=*/pos != nullptr || closed);
        }
    }
    m_bCreated = true;
}

void SORStrip::AddApex(C2DPoint* point)
{
    CApex2D* connector = m_listConn.IsEmpty() ? nullptr : m_listConn.GetTail();
    if (connector) {
        connector->SetPoint(point);
    } else {
        connector = new CApex2D(point);
        m_listConn.AddTail(connector);
    }
    if (point) {
        point->SetData(reinterpret_cast<DWORD_PTR>(static_cast<Elemt*>(connector)));
    }
}

// For an open profile A-B-C, line AB adds connector A; line BC adds B, makes it the end of AB and,
// being last, adds C too. A closed profile with lines AB, BC and CA gets A, B and C, and CA ends
// on the A that is already there.
void SORStrip::AddStack(CMLine* line, bool notLast)
{
    // The connectors follow from the points that they stand for: a line that starts where the
    // list's last connector stands takes it over, any other start gets the element's own new
    // connector. This gives one connector per profile point whatever ends the lines created.
    auto* element = new StackSOR(notLast ? eLineCreateStart : eLineCreateBothEnds, line);
    element->AttachTable(&m_table);
    StackSOR* previous = IsEmpty() ? nullptr : GetTail();
    CApex2D* last = m_listConn.IsEmpty() ? nullptr : m_listConn.GetTail();
    if (last && last->GetPoint() == line->GetP()) {
        // The element's own start connector is in no list yet, so nothing else would delete it
        // once SetP replaces it.
        delete element->GetP();
        element->SetP(last);
    } else {
        m_listConn.AddTail(element->GetP());
    }
    line->GetP()->SetData(reinterpret_cast<DWORD_PTR>(static_cast<Elemt*>(element->GetP())));
    if (previous) {
        previous->SetQ(element->GetP());
    }
    if (!notLast) {
        m_listConn.AddTail(element->GetQ());
        line->GetQ()->SetData(reinterpret_cast<DWORD_PTR>(static_cast<Elemt*>(element->GetQ())));
    } else {
        // The last line of a closed profile ends where the first element starts.
        StackSOR* head = IsEmpty() ? element : GetHead();
        if (head->GetLine() && line->GetQ() == head->GetLine()->GetP()) {
            element->SetQ(head->GetP());
        }
    }
    AddTail(element);
    line->SetData(reinterpret_cast<DWORD_PTR>(static_cast<Elemt*>(element)));
}

bool SORStrip::Init(bool force)
{
    if (force) {
        m_bInit = false;
        m_bCreated = false;
    }
    if (!m_bInit) {
        Create();
        for (POSITION pos = GetHeadPosition(); pos;) {
            GetNext(pos)->AttachTable(&m_table);
        }
        UpdateEndsSingularity();
        m_bInit = true;
    }
    return true;
}

void SORStrip::ClearStacks()
{
    // The profile's data words would name what goes here.
    for (POSITION pos = m_profile.GetHeadPosition(); pos;) {
        m_profile.GetNext(pos)->SetData(0);
    }
    for (C2DPoint* point : ConnectorsInOrder(m_profile)) {
        point->SetData(0);
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Release();
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        delete m_listConn.GetNext(pos);
    }
    Base::RemoveAll();
    SetClosed(eTriUndef);
    m_bCreated = false;
}

void SORStrip::Clear()
{
    m_profile.ClearAll();
    ClearStacks();
}

void SORStrip::Reset()
{
    ClearStacks();
    m_bInit = false;
}

void SORStrip::Reset(MMC* rec)
{
    // A rebuild record just drops the flags, and the old lists stay until the next Init. With any
    // other record, or null, the elements reset themselves.
    if (rec && rec->m_eValidLevel == kValidLevelRebuild) {
        m_bInit = false;
        m_bCreated = false;
        return;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Reset(rec);
    }
}

void SORStrip::Update()
{
    POSITION connPos = m_listConn.GetHeadPosition();
    for (C2DPoint* point : ConnectorsInOrder(m_profile)) {
        // Pairing stops at the shorter list; what is left over keeps its old links.
        if (!connPos) {
            break;
        }
        CApex2D* connector = m_listConn.GetNext(connPos);
        connector->SetPoint(point);
        point->SetData(reinterpret_cast<DWORD_PTR>(static_cast<Elemt*>(connector)));
    }
    POSITION linePos = m_profile.GetHeadPosition();
    for (POSITION pos = GetHeadPosition(); pos && linePos;) {
        StackSOR* element = GetNext(pos);
        CMLine* line = m_profile.GetNext(linePos);
        element->SetLine(line);
        line->SetData(reinterpret_cast<DWORD_PTR>(static_cast<Elemt*>(element)));
    }
}

// Works from the mirror to the profile: the profile's line list is rewritten in the order of the
// elements, up to the first element without a line. UpdateState runs before Update, which needs
// the profile's points to be current.
void SORStrip::UpdateMLineStrip()
{
    MLineStrip::ElementList& lines = m_profile;
    lines.RemoveAll();
    for (POSITION pos = GetHeadPosition(); pos;) {
        CMLine* line = GetNext(pos)->GetLine();
        if (!line) {
            break;
        }
        lines.AddTail(line);
    }
    m_profile.UpdateState();
    Update();
}

} // namespace svgeom
