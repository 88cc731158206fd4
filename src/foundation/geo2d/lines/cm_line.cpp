#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include "foundation/geo2d/arcs/arc_frame.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CMLine, Elemt, 1)

namespace {

/// No element is cut into more pieces than this, whatever its length and the step, so that a
/// model cannot ask for endless sampling.
constexpr int kMaxSampleCount = 1 << 16;

geo2d::ArcFrame FrameOf(const CMLine& line)
{
    const C2DPoint p = line.GetP() ? line.GetP()->GetCartesian() : C2DPoint();
    const C2DPoint q = line.GetQ() ? line.GetQ()->GetCartesian() : C2DPoint();
    return geo2d::ArcFrame(p, q, line.GetCurvature());
}

} // namespace

CMLine::CMLine(ELineCreate mode)
{
    CreateEnds(mode);
}

CMLine::CMLine(const C2DPoint& p, const C2DPoint& q)
{
    CreateEnds(eLineCreateOwnedEnds);
    m_pP->Copy(p);
    m_pQ->Copy(q);
}

CMLine::~CMLine()
{
    if (OwnsEnds()) {
        delete m_pP;
        delete m_pQ;
    }
}

void CMLine::CreateEnds(ELineCreate mode)
{
    m_eCreate = mode;
    const bool start = mode == eLineCreateStart || mode == eLineCreateBothEnds || mode == eLineCreateOwnedEnds;
    const bool end = mode == eLineCreateEnd || mode == eLineCreateBothEnds || mode == eLineCreateOwnedEnds;
    m_pP = start ? new C2DPoint : nullptr;
    m_pQ = end ? new C2DPoint : nullptr;
}

std::unique_ptr<CMLine> CMLine::Create(ELineCreate mode, int type)
{
    switch (type) {
    case eSegmentLine:
        return std::make_unique<CMLine>(mode);
    case eSegmentArc:
        return std::make_unique<CMArc>(mode);
    default:
        return nullptr;
    }
}

std::unique_ptr<CMLine> CMLine::Create(ELineCreate mode) const
{
    return std::make_unique<CMLine>(mode);
}

void CMLine::ReleaseEnd(C2DPoint* end)
{
    if (OwnsEnds() && end != m_pP && end != m_pQ) {
        delete end;
    }
}

void CMLine::SetP(C2DPoint* p)
{
    C2DPoint* old = m_pP;
    m_pP = p;
    if (old != p) {
        ReleaseEnd(old);
    }
}

void CMLine::SetQ(C2DPoint* q)
{
    C2DPoint* old = m_pQ;
    m_pQ = q;
    if (old != q) {
        ReleaseEnd(old);
    }
}

double CMLine::GetEndCoord(bool atEnd, int coord) const
{
    const C2DPoint* end = atEnd ? m_pQ : m_pP;
    return end ? (*end)[coord == 0 ? 0 : 1] : 0.0;
}

bool CMLine::GetEnds(C2DPoint& p, C2DPoint& q) const
{
    if (!m_pP || !m_pQ) {
        return false;
    }
    p = m_pP->GetCartesian();
    q = m_pQ->GetCartesian();
    return true;
}

void CMLine::Reverse()
{
    std::swap(m_pP, m_pQ);
}

bool CMLine::Init()
{
    Elemt::Init();
    return IsValid();
}

bool CMLine::IsValid() const
{
    return m_pP && m_pQ && m_pP->IsValid() && m_pQ->IsValid();
}

bool CMLine::Copy(const Elemt* src)
{
    return Elemt::Copy(src);
}

void CMLine::CopyObject(const Elemt* src)
{
    Copy(src);
    if (!src || src == this || !src->IsKindOf(RUNTIME_CLASS(CMLine))) {
        return;
    }
    const auto* line = static_cast<const CMLine*>(src);
    if (!line->OwnsEnds()) {
        SetP(line->m_pP);
        SetQ(line->m_pQ);
        return;
    }
    if (!OwnsEnds()) {
        // The points of a borrowing line stay with their owner.
        m_pP = nullptr;
        m_pQ = nullptr;
        CreateEnds(eLineCreateOwnedEnds);
    }
    for (auto [mine, theirs] : {std::pair{m_pP, line->m_pP}, std::pair{m_pQ, line->m_pQ}}) {
        if (theirs) {
            mine->Copy(*theirs);
        }
    }
}

bool CMLine::IsModified(bool withEnds) const
{
    if (IsModified()) {
        return true;
    }
    return withEnds && ((m_pP && m_pP->IsModified()) || (m_pQ && m_pQ->IsModified()));
}

bool CMLine::UpdateModifiedFlags()
{
    if (IsModified(true)) {
        SetModifiedFlag(true);
    }
    return IsModified();
}

bool CMLine::UpdateModifiedFlags(bool clearEnds)
{
    const bool modified = UpdateModifiedFlags();
    if (clearEnds) {
        for (C2DPoint* end : {m_pP, m_pQ}) {
            if (end) {
                end->SetModifiedFlag(false);
            }
        }
    }
    return modified;
}

double CMLine::GetChordLength() const
{
    C2DPoint p;
    C2DPoint q;
    return GetEnds(p, q) ? p.Dist(q) : 0.0;
}

double CMLine::GetLength() const
{
    return FrameOf(*this).Length();
}

void CMLine::GetPoint(double t, C2DPoint& point) const
{
    const C2DPoint at = FrameOf(*this).PointAt(t);
    point.SetAuto(at.X(), at.Y(), false);
}

void CMLine::GetPoint(double t, double* xy) const
{
    const C2DPoint at = FrameOf(*this).PointAt(t);
    xy[0] = at.X();
    xy[1] = at.Y();
}

void CMLine::GetTangentAt(double t, C2DPoint& tangent) const
{
    const C2DPoint direction = FrameOf(*this).TangentAt(t);
    tangent.SetAuto(direction.X(), direction.Y(), false);
}

void CMLine::GetRightHandNormalNatural(double t, C2DPoint& normal) const
{
    C2DPoint tangent;
    GetTangentAt(t, tangent);
    normal.MakeOrtho(tangent, false);
}

double CMLine::FindPtToLineProjection(const C2DPoint& point, C2DPoint* foot) const
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return 0;
    }
    const C2DPoint chord = q - p;
    const double squared = chord.Prod(chord);
    const double t = squared > 0 ? (point.GetCartesian() - p).Prod(chord) / squared : 0.0;
    if (foot) {
        const C2DPoint at = p + chord * t;
        foot->SetAuto(at.X(), at.Y(), false);
    }
    return t;
}

bool CMLine::Insident(const C2DPoint& point, double tol) const
{
    return GetLocation(point, tol) != eLocnOff;
}

CMLine::ELocn CMLine::GetLocation(const C2DPoint& point, double tol) const
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return eLocnOff;
    }
    const C2DPoint at = point.GetCartesian();
    if (at.Dist(p) <= tol) {
        return eLocnStart;
    }
    if (at.Dist(q) <= tol) {
        return eLocnEnd;
    }
    const geo2d::ArcFrame frame = FrameOf(*this);
    if (frame.CarrierDistance(at) > tol || !frame.OnArc(frame.ToLocal(frame.CarrierFoot(at)), tol)) {
        return eLocnOff;
    }
    return eLocnBetween;
}

double CMLine::Dist(const C2DPoint& point, C2DPoint* foot, bool footAsParam, bool strict) const
{
    if (!m_pP || !m_pQ) {
        return -1;
    }
    return FrameOf(*this).Project(point.GetCartesian(), foot, footAsParam, strict);
}

int CMLine::Intersect(const CMLine& line, std::array<C2DPoint, 2>& points) const
{
    C2DPoint a;
    C2DPoint b;
    if (!m_pP || !m_pQ || !line.GetEnds(a, b)) {
        return 0;
    }
    return FrameOf(*this).MeetLine(a, b - a, true, points);
}

double CMLine::GetMinVal(int coord, double* at) const
{
    const geo2d::ArcFrame frame = FrameOf(*this);
    const C2DPoint axis = coord == 0 ? C2DPoint(1, 0) : C2DPoint(0, 1);
    const C2DPoint extreme = frame.PointAt(frame.ExtremeParam(axis, false));
    if (at) {
        *at = extreme[coord == 0 ? 1 : 0];
    }
    return extreme[coord == 0 ? 0 : 1];
}

double CMLine::GetMaxVal(int coord, double* at) const
{
    const geo2d::ArcFrame frame = FrameOf(*this);
    const C2DPoint axis = coord == 0 ? C2DPoint(1, 0) : C2DPoint(0, 1);
    const C2DPoint extreme = frame.PointAt(frame.ExtremeParam(axis, true));
    if (at) {
        *at = extreme[coord == 0 ? 1 : 0];
    }
    return extreme[coord == 0 ? 0 : 1];
}

EModsResult CMLine::Modify(const C2DPoint& p, const C2DPoint& q)
{
    if (!m_pP || !m_pQ) {
        return eModsRejected;
    }
    const bool changedP = m_pP->Copy(p, false);
    const bool changedQ = m_pQ->Copy(q, false);
    if (!changedP && !changedQ) {
        return eModsNone;
    }
    SetModifiedFlag(true);
    return eModsChanged;
}

EModsResult CMLine::Modify(const C2DPoint& /*point*/, bool /*push*/)
{
    return eModsNone;
}

std::unique_ptr<CMLine> CMLine::BreakAt(double t)
{
    if (!m_pP || !m_pQ || !(t > 0 && t < 1)) {
        return nullptr;
    }
    C2DPoint middle;
    GetPoint(t, middle);
    std::unique_ptr<CMLine> second = Create(OwnsEnds() ? eLineCreateOwnedEnds : eLineCreateNoEnds);
    second->Copy(this);
    if (OwnsEnds()) {
        second->GetP()->Copy(middle);
        second->GetQ()->Copy(*m_pQ);
        m_pQ->Copy(middle);
    } else {
        auto* point = new C2DPoint(middle);
        second->SetP(point);
        second->SetQ(m_pQ);
        m_pQ = point;
    }
    return second;
}

std::unique_ptr<CMLine> CMLine::BreakAtPoint(const C2DPoint& point)
{
    C2DPoint foot;
    if (Dist(point, &foot, true, true) < 0) {
        return nullptr;
    }
    return BreakAt(foot.Y());
}

int CMLine::GetSampleCount(double step) const
{
    const double length = GetLength();
    if (length == 0) {
        return 1;
    }
    const double pieces = std::ceil(length / step - 1e-9);
    if (!(pieces < kMaxSampleCount)) {
        return kMaxSampleCount;
    }
    return std::max(1, static_cast<int>(pieces));
}

bool CMLine::Sample(double step, std::vector<double>& xs) const
{
    xs.clear();
    if (!(step > 0) || !m_pP || !m_pQ) {
        return false;
    }
    const geo2d::ArcFrame frame = FrameOf(*this);
    const int pieces = GetSampleCount(step);
    xs.push_back(m_pP->GetCartesian().X());
    for (int i = 1; i < pieces; ++i) {
        xs.push_back(frame.PointAt(static_cast<double>(i) / pieces).X());
    }
    xs.push_back(m_pQ->GetCartesian().X());
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return true;
}

int CMLine::Sample(std::vector<Vertex2D>& samples, double step) const
{
    samples.clear();
    if (!(step > 0) || !m_pP || !m_pQ) {
        return 0;
    }
    const geo2d::ArcFrame frame = FrameOf(*this);
    const int pieces = GetSampleCount(step);
    for (int i = 1; i < pieces; ++i) {
        const double t = static_cast<double>(i) / pieces;
        const C2DPoint at = frame.PointAt(t);
        const C2DPoint tangent = frame.TangentAt(t);
        samples.push_back({at.X(), at.Y(), tangent.Y(), -tangent.X()});
    }
    return static_cast<int>(samples.size());
}

} // namespace svgeom
