/*
 * Keeps a chain of n lines joined end to end by n + 1 shared axial points. Create builds the
 * chain, UpdateState hands the points to the lines again and refreshes what the points refer to,
 * and the Modify methods edit one line or point and then bring the lines beside it back to
 * validity. Sampling, updating, resetting and selecting are passed on to each line in turn.
 */
#include "svgeom/surface/lines/ln_point_strip.h"

#include "svgeom/axial/functions/axi_line.h"

namespace svgeom {

LnPointStrip::~LnPointStrip()
{
    Clear();
}

void LnPointStrip::Create(int n)
{
    // A strip that already has n lines keeps them and their points as they are.
    if (GetSize() == n) {
        return;
    }
    Clear();
    SetSize(n);
    for (int i = 0; i < n; ++i) {
        auto* line = new CLnPoint();
        auto* start = new AxiPoint3D();
        line->SetP(*start);
        m_arrConn[static_cast<std::size_t>(i)] = start;
        // Line i - 1 gets as its Q the same point object that line i gets as its P. With n = 2
        // there are points 0, 1 and 2, and point 1 joins the two lines.
        if (i > 0) {
            m_arrElem[static_cast<std::size_t>(i - 1)]->SetQ(*start);
        }
        m_arrElem[static_cast<std::size_t>(i)] = line;
    }
    if (n > 0) {
        auto* end = new AxiPoint3D();
        m_arrElem.back()->SetQ(*end);
        m_arrConn[static_cast<std::size_t>(n)] = end;
    }
}

void LnPointStrip::UpdateState()
{
    const int n = GetSize();
    for (int i = 0; i <= n; ++i) {
        AxiPoint3D* connector = GetConnector(i);
        if (!connector) {
            continue;
        }
        if (i < n) {
            CLnPoint* line = GetAt(i);
            line->SetP(*connector);
            connector->SetFirst(line->GetLine(0) ? line->GetLine(0)->GetStartPoint() : nullptr);
            connector->SetSecond(line->GetLine(1) ? line->GetLine(1)->GetStartPoint() : nullptr);
        }
        if (i > 0) {
            CLnPoint* previous = GetAt(i - 1);
            previous->SetQ(*connector);
            // Connector i takes the start points of line i. The last one has no line after it, so
            // it takes the end points of line n - 1.
            if (i == n) {
                connector->SetFirst(previous->GetLine(0) ? previous->GetLine(0)->GetEndPoint() : nullptr);
                connector->SetSecond(previous->GetLine(1) ? previous->GetLine(1)->GetEndPoint() : nullptr);
            }
        }
    }
}

void LnPointStrip::Update()
{
    for (CLnPoint* line : m_arrElem) {
        line->Update();
    }
}

bool LnPointStrip::Reset()
{
    bool any = false;
    for (CLnPoint* line : m_arrElem) {
        // The call stands left of the ||, so a true result from one line cannot keep the later
        // ones from being reset.
        any = line->Reset(EValidLevel{}) || any;
    }
    return any;
}

void LnPointStrip::Sample(ExportContext* context, double step)
{
    constexpr double kMinStep = 1e-10;
    if (step <= kMinStep) {
        return;
    }
    for (CLnPoint* line : m_arrElem) {
        line->Sample(context, step);
    }
}

void LnPointStrip::SetSelected(bool selected)
{
    for (CLnPoint* line : m_arrElem) {
        line->SetSelected(selected);
    }
}

namespace {

/// Brings a neighbour back to validity without keeping an undo state for it.
void RevalidateNeighbour(CLnPoint* line)
{
    if (line) {
        line->Push();
        line->MakeValid();
        line->Discard();
    }
}

} // namespace

EModsResult LnPointStrip::ModifyLine(CLnPoint* line, const SMat& v)
{
    const EModsResult r = line->Modify(v);
    // Codes at or below eModsNone are passed back as they are, and the neighbours stay untouched.
    if (r <= eModsNone) {
        return r;
    }
    const int index = Find(line);
    RevalidateNeighbour(GetElement(index - 1));
    RevalidateNeighbour(GetElement(index + 1));
    return eModsChanged;
}

EModsResult LnPointStrip::ModifyPoint(AxiPoint3D* connector, const C2DPoint& p)
{
    CLnPoint* previous = nullptr;
    CLnPoint* next = nullptr;
    FindAdjoinedElements(connector, &previous, &next);
    const int r = connector->Modify(p, true);
    if (r < eModsNone) {
        return static_cast<EModsResult>(r);
    }
    for (CLnPoint* line : {previous, next}) {
        if (line) {
            line->MakeValid();
        }
    }
    return r >= eModsChanged ? eModsChanged : eModsNone;
}

} // namespace svgeom
