// The revolution strip's edits of its profile, which keep the mirror lists in step.

#include "svgeom/sectiontypes/revolution/sor_strip.h"

#include <memory>

namespace svgeom {

namespace {

// Edits the profile and its mirror lists together: breaking, cutting, closing, deleting and
// replacing. Such an edit is made on both sides, one after the other, and many then call Update,
// which pairs them again by position. Break and Replace set the links of the objects they change
// themselves. A piece that is cut off takes its slicing data from the strip it left, so it can be
// used without being built anew.
void Link(Elemt* element, Elemt* data)
{
    element->SetData(reinterpret_cast<DWORD_PTR>(data));
}

} // namespace

// Splits one band in two. Line AB broken at M becomes AM and keeps its element, while a new
// element takes MB; the connectors then run A, M, B.
bool SORStrip::Break(CMLine* line, C2DPoint& at)
{
    StackSOR* old = StackOf(line);
    const POSITION oldPos = old ? Find(old) : nullptr;
    // A line without an element in this strip is refused before anything changes.
    if (!oldPos) {
        return false;
    }
    const POSITION linePos = m_profile.Find(line);
    std::unique_ptr<CMLine> broken = linePos ? line->BreakAtPoint(at) : nullptr;
    if (!broken) {
        return false;
    }
    // The profile lists the new line and, from the lines' ends, the new point between them.
    CMLine* second = broken.release();
    m_profile.InsertAfter(linePos, second);
    m_profile.UpdateState();
    second->Init();
    auto* element = new StackSOR(eLineCreateStart, second);
    InsertAfter(oldPos, element);
    Link(second, element);
    // The new element takes the old end first; once the old element ends at the new connector, its
    // former end could no longer be read from it.
    element->SetQ(old->GetQ());
    old->SetQ(element->GetP());
    // The new connector goes right behind the start of the broken line, because Update pairs
    // connectors and points by their place in the lists.
    if (const POSITION startPos = m_listConn.Find(old->GetP())) {
        m_listConn.InsertAfter(startPos, element->GetP());
    }
    Link(line->GetQ(), element->GetP());
    line->Init();
    // The new band gets the settings of the strip and the texture of the band it came from.
    // Passing false keeps a band without a texture from getting one made here.
    element->AttachTable(&m_table);
    element->SetSlices(m_nSlices, m_nWires);
    element->SetFullCircle(m_range.IsFull());
    element->AttachTexture(old->GetTexture(/*create=*/false));
    return true;
}

bool SORStrip::BreakSegm(int index, double ratio)
{
    CMLine* line = m_profile.GetElement(index);
    if (!line) {
        return false;
    }
    C2DPoint at;
    line->GetPoint(ratio, at);
    return Break(line, at);
}

int SORStrip::Cut(CApex2D* at, SORStrip& other)
{
    if (!at || !at->GetPoint()) {
        return kCutFailed;
    }
    // The profile is cut first: if that fails, the mirror has not been touched.
    const int result = m_profile.Cut(at->GetPoint(), other.m_profile, /*separate=*/true);
    if (result == kCutFailed) {
        return kCutFailed;
    }
    // With the strip itself as the other one there is no second piece to fill, so no slicing data
    // are copied.
    if (&other == this) {
        OpenAt(at);
        return result;
    }
    Mirror::Cut(at, other, /*separate=*/true);
    // The piece's first connector is tied, in both directions, to the first point of the piece's
    // own profile.
    if (CApex2D* first = other.m_listConn.IsEmpty() ? nullptr : other.m_listConn.GetHead()) {
        if (C2DPoint* point = other.m_profile.GetFirstPoint()) {
            first->SetPoint(point);
            Link(point, first);
        }
    }
    if (&other != this) {
        other.TakeSlicing(*this);
    }
    return result;
}

void SORStrip::OpenAt(CApex2D* at)
{
    // The profile opened at the connector's point and now starts there: the elements and
    // connectors follow it, the element that started at the connector first, on a connector of
    // its own, and the connector itself last.
    POSITION startPos = GetHeadPosition();
    while (startPos && GetAt(startPos)->GetP() != at) {
        GetNext(startPos);
    }
    // No element starts at the connector, so the lists stay as they are.
    if (!startPos) {
        return;
    }
    while (GetHeadPosition() != startPos) {
        AddTail(RemoveHead());
        startPos = GetHeadPosition();
    }
    auto* start = new CApex2D(*at);
    GetHead()->SetP(start);
    // The list is built anew from the first start and then the end of each element, which gives
    // one connector more than there are elements.
    m_listConn.RemoveAll();
    m_listConn.AddTail(start);
    for (POSITION pos = GetHeadPosition(); pos;) {
        m_listConn.AddTail(GetNext(pos)->GetQ());
    }
    SetClosed(eTriFalse);
    Update();
}

void SORStrip::TakeSlicing(const SORStrip& source)
{
    // The piece is built already: its lists keep their creases and textures, and it revolves as
    // the strip it came from until it is sliced again.
    m_range = source.m_range;
    m_table = source.m_table;
    m_nSlices = source.m_nSlices;
    m_nWires = source.m_nWires;
    m_dMaxSimplexSize = source.m_dMaxSimplexSize;
    // An owner that the piece already has is kept; the source's is taken only when there is none.
    m_pOwnerSection = m_pOwnerSection ? m_pOwnerSection : source.m_pOwnerSection;
    // With both flags set, a plain Init does nothing. A rebuild would replace the elements and
    // connectors and lose their creases and textures.
    m_bCreated = true;
    m_bInit = true;
    // The elements must point to the piece's own copy of the table, since the source strip may
    // change or go away on its own.
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->AttachTable(&m_table);
    }
}

bool SORStrip::CloseLoop(bool reverse)
{
    StackSOR* closing = Mirror::CloseLoop(reverse);
    if (!closing) {
        return false;
    }
    if (!m_profile.CloseLoop(reverse)) {
        return false;
    }
    // Both ends of the closing line become creases, whatever these connectors were before.
    for (CApex2D* end : {closing->GetP(), closing->GetQ()}) {
        if (end) {
            end->SetCrease(true);
        }
    }
    closing->AttachTable(&m_table);
    Update();
    return true;
}

bool SORStrip::Delete(C2DPoint* point)
{
    // The connector is found through the point's data word, so it is looked up before either of
    // them is deleted.
    CApex2D* connector = ApexOf(point);
    if (!connector || !Mirror::DeleteConnector(connector) || !m_profile.DeleteConnector(point)) {
        return false;
    }
    Update();
    return true;
}

bool SORStrip::Delete(CMLine* line)
{
    if (!line || !Base::Delete(StackOf(line)) || !m_profile.Delete(line)) {
        return false;
    }
    Update();
    return true;
}

bool SORStrip::DeleteApex(CApex2D* connector)
{
    if (!connector || !connector->GetPoint()) {
        return false;
    }
    if (!m_profile.DeleteConnector(connector->GetPoint()) || !Mirror::DeleteConnector(connector)) {
        return false;
    }
    Update();
    return true;
}

bool SORStrip::DeleteStack(StackSOR* element)
{
    if (!element || !element->GetLine()) {
        return false;
    }
    // The line is read from the element, so the profile's side goes first, while the element still
    // exists.
    if (!m_profile.Delete(element->GetLine()) || !Base::Delete(element)) {
        return false;
    }
    Update();
    return true;
}

bool SORStrip::Replace(Elemt* old, Elemt* line)
{
    auto* oldLine = dynamic_cast<CMLine*>(old);
    auto* newLine = dynamic_cast<CMLine*>(line);
    StackSOR* element = StackOf(oldLine);
    if (!element || !newLine || !m_profile.Find(oldLine)) {
        return false;
    }
    // The element object stays and only its line is exchanged, so the band keeps its place in the
    // strip and its connectors.
    element->SetLine(newLine);
    Link(newLine, element);
    return m_profile.ReplaceElement(oldLine, newLine);
}

} // namespace svgeom
