/*
 * Answers geometric questions about a strip: segments, tangents, lengths, points and nearest
 * distances. A place on the strip is a StripPosnBase, which names an edge in m_posElem or a
 * connector in m_posConn, with a length and a ratio along it. The edge distance methods fill it
 * through FillFromSegmentPoint, Normalise moves an end hit on to the next edge, and GetPoint turns
 * a place back into coordinates. Dist2 combines the vertex-to-edge distances taken in both
 * directions.
 */
#include "svgeom/meshelem/segment/vertex_strip.h"

namespace svgeom {

namespace {

/// The connector at pos, none for none.
Vertex* ConnectorAt(const TWPtrList<Vertex>& list, POSITION pos)
{
    return pos ? list.GetAt(pos) : nullptr;
}

/// The position one connector on from pos, wrapping as the strip does; none past an open end.
template <typename S>
POSITION StepConnector(const S& strip, POSITION pos, bool bFwd)
{
    strip.GetNextConnectorLinked(pos, bFwd);
    return pos;
}

} // namespace

bool VertexStrip::GetSegment(POSITION pos, Segment& seg, bool bFwd) const
{
    const Vertex* at = ConnectorAt(m_listConn, pos);
    if (!at) {
        return false;
    }
    if (const Vertex* next = ConnectorAt(m_listConn, StepConnector(*this, pos, bFwd))) {
        seg.Set(at->GetPoint(), next->GetPoint());
        return true;
    }
    // Past an open end the segment behind pos serves instead, still pointing the way of travel: in
    // A, B, C at C going forward, the result is B to C.
    const Vertex* before = ConnectorAt(m_listConn, StepConnector(*this, pos, !bFwd));
    if (!before) {
        return false;
    }
    seg.Set(before->GetPoint(), at->GetPoint());
    return true;
}

bool VertexStrip::GetTangent(POSITION pos, Lineal& line, bool bFwd) const
{
    const Vertex* origin = ConnectorAt(m_listConn, pos);
    if (!origin) {
        return false;
    }
    POSITION step = pos;
    m_listConn.Next(step, bFwd);
    const Vertex* far = ConnectorAt(m_listConn, step);
    if (!far) {
        // With nothing ahead, pos becomes the far point and its neighbour behind becomes the
        // origin, so the direction keeps the sense of travel. The line then starts at the
        // neighbour, not at pos.
        far = origin;
        step = pos;
        m_listConn.Next(step, !bFwd);
        origin = ConnectorAt(m_listConn, step);
        if (!origin) {
            return false;
        }
    }
    SMat direction = far->GetPoint() - origin->GetPoint();
    direction.Normalize(kTolerance);
    line.Set(origin->GetPoint(), direction);
    return true;
}

bool VertexStrip::GetCornerSide(POSITION pos, bool bFwd, SMat& out) const
{
    if (!pos || IsEmpty()) {
        return false;
    }
    if (GetCount() == 1) {
        out = GetHead()->GetQ()->GetPoint() - GetHead()->GetP()->GetPoint();
        return true;
    }
    const Vertex* at = ConnectorAt(m_listConn, pos);
    const Vertex* next = at ? ConnectorAt(m_listConn, StepConnector(*this, pos, bFwd)) : nullptr;
    if (!next) {
        return false;
    }
    out = next->GetPoint() - at->GetPoint();
    return true;
}

ObjectOriented::ELocn VertexStrip::GetLocationWRT(const ObjectOriented& shape, QCObj::EQueryType query, bool bAll) const
{
    if (!bAll || query != QCObj::eQueryLocation) {
        return ObjectOriented::eLocnUndefined;
    }
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        const Vertex* v = m_listConn.GetNext(p);
        if (!v) {
            return ObjectOriented::eLocnUndefined;
        }
        const SMat& point = v->GetPoint();
        QCObj record(query, point[0], point[1], point[2]);
        shape.Query(record);
        // Inside is reported only if each connector is inside; the first other answer ends the
        // search. A strip without connectors also gives eLocnInside.
        if (record.m_nAnswer != QCObj::kAnswerInside) {
            return ObjectOriented::eLocnUndefined;
        }
    }
    return ObjectOriented::eLocnInside;
}

POSITION VertexStrip::GetShortestSegment(bool bShortest, double* pLen) const
{
    if (GetConnectorCount() < 2) {
        return nullptr;
    }
    // Starting from the tail makes a closed strip measure its closing edge as well, at the head.
    const Vertex* previous = IsClosed() ? m_listConn.GetTail() : nullptr;
    double best = bShortest ? kNoDistance : -kNoDistance;
    POSITION answer = nullptr;
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        const POSITION current = p;
        const Vertex* v = m_listConn.GetNext(p);
        if (!v) {
            return nullptr;
        }
        if (previous) {
            const double d = v->Dist(previous);
            // The answer is the connector at which the edge ends: for an open A, B, C with AB = 2
            // and BC = 5, the shortest gives B and 2, the longest C and 5. Ties keep the earlier
            // one.
            if (bShortest ? d < best : d > best) {
                best = d;
                answer = current;
            }
        }
        previous = v;
    }
    if (pLen) {
        *pLen = best;
    }
    return answer;
}

double VertexStrip::GetLengthAt(const StripPosnBase& r) const
{
    if (r.m_posElem) {
        return GetAt(r.m_posElem)->GetLength();
    }
    if (r.m_posConn) {
        POSITION next = r.m_posConn;
        m_listConn.GetNextCyclic(next);
        return m_listConn.GetAt(r.m_posConn)->Dist(m_listConn.GetAt(next));
    }
    return 0.0;
}

void VertexStrip::UpdateLength(StripPosnBase& r, bool bForce) const
{
    // A stored length at or below -kTolerance counts as not measured yet; other values are kept
    // unless bForce is set.
    if (bForce || r.m_dElemLength <= -kTolerance) {
        r.m_dElemLength = GetLengthAt(r);
    }
}

void VertexStrip::GetClosedStripPosition(double angle, StripPosnBase& r) const
{
    Strip::GetClosedStripPosition(angle, r);
    if (r.m_posElem) {
        SMat p;
        GetAt(r.m_posElem)->GetPoint(r.m_dRatio, p);
        r.SetPoint(p[0], p[1], p[2]);
    }
}

void VertexStrip::Normalise(StripPosnBase& r) const
{
    // The end of one edge and the start of the next are the same place, so an end hit is moved on
    // to give that place a single form.
    if (r.m_eLocation != CMLine::eLocnEnd) {
        return;
    }
    if (r.m_posElem) {
        GetNextLinked(r.m_posElem);
    }
    if (r.m_posConn) {
        GetNextConnectorLinked(r.m_posConn, true);
    }
    r.SetAtPoint();
}

void VertexStrip::GetPoint(StripPosnBase& r, SMat& out, bool bStore) const
{
    // A point already known is returned at once. When r names neither an edge nor a connector, out
    // stays untouched and nothing is stored.
    if (r.m_bPointKnown) {
        out.Set(r.m_point);
        return;
    }
    if (r.IsAtPoint()) {
        if (r.m_posConn) {
            out = m_listConn.GetAt(r.m_posConn)->GetPoint();
        } else if (r.m_posElem) {
            out = GetAt(r.m_posElem)->GetP()->GetPoint();
        } else {
            return;
        }
    } else if (r.m_posElem) {
        GetAt(r.m_posElem)->GetPointAtLength(r.m_dLength, out);
    } else if (r.m_posConn) {
        Segment seg;
        if (!GetSegment(r.m_posConn, seg, true)) {
            return;
        }
        seg.GetPoint(r.m_dLength, out);
    } else {
        return;
    }
    if (bStore) {
        r.SetPoint(out[0], out[1], out[2]);
        r.m_bPointKnown = true;
    }
}

void VertexStrip::FillFromSegmentPoint(StripPosnBase& r, POSITION elem, const SegmentPoint& sp,
                                       const SMat& nearest) const
{
    r.m_posElem = elem;
    r.m_eLocation = static_cast<CMLine::ELocn>(Segment::LocSegmToMLine(sp.m_eLocn));
    // Guards the division on an edge of almost no length, where m_dRatio keeps its earlier value.
    // A parameter of 3 on a length of 12 gives 0.25.
    if (sp.m_dLength > kTolerance) {
        r.m_dRatio = sp.m_dParam / sp.m_dLength;
    }
    r.m_dLength = sp.m_dParam;
    r.m_dElemLength = sp.m_dLength;
    r.SetPoint(nearest[0], nearest[1], nearest[2]);
}

double VertexStrip::GetDist(const SMat& p, StripPosnBase* r) const
{
    double best = kNoDistance;
    // A distance below kTolerance ends the search, since a later edge could not be closer in any
    // way that counts.
    for (POSITION pos = GetHeadPosition(); pos && best >= kTolerance;) {
        const POSITION current = pos;
        const VertexSegmentBase* e = GetNext(pos);
        SMat nearest;
        SegmentPoint sp;
        const double d = e->Dist(p, &nearest, &sp);
        if (d >= best) {
            continue;
        }
        best = d;
        if (r) {
            FillFromSegmentPoint(*r, current, sp, nearest);
            // A connector left from earlier use would be stepped along by Normalise as well, so it
            // is cleared first. The point is set again after that step and marked known, which
            // lets GetPoint return it directly.
            r->m_posConn = nullptr;
            Normalise(*r);
            r->SetPoint(nearest[0], nearest[1], nearest[2]);
            r->m_bPointKnown = true;
        }
    }
    return best;
}

double VertexStrip::Dist(const TWPtrList<Vertex>& vertexes, StripPosnBase* r, POSITION* pPos) const
{
    // r and pPos are written only on an improvement. If vertexes or the strip is empty, they keep
    // their values and kNoDistance comes back.
    double best = kNoDistance;
    for (POSITION pos = vertexes.GetHeadPosition(); pos && best >= kTolerance;) {
        const POSITION current = pos;
        const Vertex* v = vertexes.GetNext(pos);
        StripPosnBase found;
        const double d = GetDist(v->GetPoint(), &found);
        if (d < best) {
            best = d;
            if (pPos) {
                *pPos = current;
            }
            if (r) {
                r->Copy(found);
            }
        }
    }
    return best;
}

double VertexStrip::Dist(const Lineal& line, StripPosnBase* r) const
{
    double best = kNoDistance;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION current = pos;
        const VertexSegmentBase* e = GetNext(pos);
        SMat nearest;
        SegmentPoint sp;
        const double d = e->Dist(line, &nearest, &sp);
        if (d < best) {
            best = d;
            if (r) {
                FillFromSegmentPoint(*r, current, sp, nearest);
            }
        }
    }
    return best;
}

void VertexStrip::SetAtVertex(StripPosnBase& r, POSITION conn)
{
    r.Reset();
    r.m_posConn = conn;
    r.m_dRatio = 0.0;
    r.m_dLength = 0.0;
    r.m_eLocation = CMLine::eLocnStart;
}

double VertexStrip::Dist2(const VertexStrip& other, StripPosnBase* const r) const
{
    // r must have room for two places, r[0] on this strip and r[1] on other. First the vertices of
    // other are measured against the edges here, then the reverse, which replaces the result only
    // when strictly closer: d1 = 3 and d2 = 2 return 2, with r[0] at a vertex of this strip.
    POSITION pos = nullptr;
    const double d1 = Dist(other.m_listConn, &r[0], &pos);
    SetAtVertex(r[1], pos);
    if (d1 < kTolerance) {
        return d1;
    }
    StripPosnBase found;
    POSITION pos2 = nullptr;
    const double d2 = other.Dist(m_listConn, &found, &pos2);
    if (d2 < d1) {
        SetAtVertex(r[0], pos2);
        r[1].Copy(found);
        return d2;
    }
    return d1;
}

} // namespace svgeom
