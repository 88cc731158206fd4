// Construction, wiring, update and modification state of a surface patch.

#include "svgeom/surface/lines/ln_line.h"

#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include <cmath>

namespace svgeom {

// Builds and maintains a patch spanned between two edges, P and Q, over one link of a bundle, the
// stretch from one knot to the next. Construction or adoption sets a raw pointer beside the owning
// one, and the other methods reach the edges through the raw pointers. Changes fan out from the
// patch to both edges, while the modification queries look at the patch's own flag first, then at
// a morphism, then at the edges. The conversions between ratio and parameter need an attached
// bundle and an edge P, which holds the link.
SVGEOM_IMPLEMENT_DYNAMIC(CLnLine, CObject)

namespace {

constexpr double kTolerance = 1e-10;

bool CreatesStartEdge(ELineCreate mode)
{
    return mode == eLineCreateStart || mode == eLineCreateBothEnds || mode == eLineCreateOwnedEnds;
}

bool CreatesEndEdge(ELineCreate mode)
{
    return mode == eLineCreateEnd || mode == eLineCreateBothEnds || mode == eLineCreateOwnedEnds;
}

/// The value column of an edge's sample table; empty without a table.
std::vector<double> SampleColumn(const CLnPoint* edge)
{
    // A missing edge counts as an edge without a table, so the merge then returns the other edge's
    // values alone.
    const LineFreeForm::Table* table = edge ? edge->GetTable() : nullptr;
    return table ? table->m_params : std::vector<double>();
}

/// Ascending merge; of two heads within the tolerance only the first input's is kept.
std::vector<double> MergeAscending(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> merged;
    merged.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    // Each pass emits the smaller head, on a tie that of a, and skips the other head if it lies
    // within the tolerance. With a = {0, 0.5, 1} and b = {0, 0.7, 1} the result is {0, 0.5, 0.7,
    // 1}. Both inputs must already ascend.
    while (i < a.size() && j < b.size()) {
        if (b[j] < a[i]) {
            if (std::abs(a[i] - b[j]) < kTolerance) {
                ++i;
            }
            merged.push_back(b[j++]);
        } else {
            if (std::abs(a[i] - b[j]) < kTolerance) {
                ++j;
            }
            merged.push_back(a[i++]);
        }
    }
    // The loop stops once one input runs out, so at most one of these two tails still holds
    // values.
    merged.insert(merged.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
    merged.insert(merged.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
    return merged;
}

} // namespace

CLnLine::CLnLine(ELineCreate mode)
{
    CreateEdges(mode, nullptr, true);
}

CLnLine::CLnLine(ELineCreate mode, int link)
{
    CreateEdges(mode, &link, true);
}

// A null link selects the edge constructor without a link. Without functions the edges are
// default-constructed, and both the link and the ownership flag are left out of the call.
void CLnLine::CreateEdges(ELineCreate mode, const int* link, bool bWithFunctions)
{
    // Set before any edge is made, because the lambda passes this flag to the constructors.
    m_bOwnAttrib = mode == eLineCreateOwnedEnds;
    auto make = [&] {
        if (!bWithFunctions) {
            return std::make_unique<CLnPoint>();
        }
        return link ? std::make_unique<CLnPoint>(m_bOwnAttrib, *link) : std::make_unique<CLnPoint>(m_bOwnAttrib);
    };
    if (CreatesStartEdge(mode)) {
        m_pOwnedEdgeP = make();
        m_pEdgeP = m_pOwnedEdgeP.get();
    }
    if (CreatesEndEdge(mode)) {
        m_pOwnedEdgeQ = make();
        m_pEdgeQ = m_pOwnedEdgeQ.get();
    }
}

// The patch takes ownership, and an edge P it owned before is destroyed. A null argument leaves
// the patch without this edge. The bundle and the link are not passed on here.
void CLnLine::AdoptEdgeP(std::unique_ptr<CLnPoint> edge)
{
    // The raw pointer is read first, since the move on the next line empties the argument.
    m_pEdgeP = edge.get();
    m_pOwnedEdgeP = std::move(edge);
}

void CLnLine::AdoptEdgeQ(std::unique_ptr<CLnPoint> edge)
{
    m_pEdgeQ = edge.get();
    m_pOwnedEdgeQ = std::move(edge);
}

void CLnLine::AttachBundle(CBundle* bundle)
{
    m_pBundle = bundle;
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            edge->AttachBundle(bundle);
        }
    }
}

// Edge P answers for the whole patch and must exist; SetBaseLink writes the same link to both
// edges so that they agree.
int CLnLine::GetBaseLink() const
{
    return m_pEdgeP->GetBaseLink();
}

void CLnLine::SetBaseLink(int link)
{
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            edge->SetBaseLink(link);
        }
    }
}

double CLnLine::GetBaseBegin() const
{
    return m_pBundle->GetKnotValue(GetBaseLink());
}

// Link i runs from knot i to knot i + 1, so link 2 ends at the value of knot 3.
double CLnLine::GetBaseEnd() const
{
    return m_pBundle->GetKnotValue(GetBaseLink() + 1);
}

double CLnLine::RatioToParam(double r) const
{
    return m_pBundle->RatioToParam(r, GetBaseLink());
}

double CLnLine::ParamToRatio(double s) const
{
    return m_pBundle->ParamToNatRatio(s, GetBaseLink());
}

std::unique_ptr<CMLine> CLnLine::CreateCrossLine(ELineCreate mode) const
{
    return std::make_unique<CMLine>(mode);
}

// Returns whether an edge changed, not whether work was done: a second call without a Reset or a
// forced update in between returns false at once.
bool CLnLine::Update()
{
    if (m_bUpdated) {
        return false;
    }
    // The edges' updates may switch the global base and bundle, so both are put back afterwards
    // for the caller.
    CAxiBase* savedBase = theState.m_pBase;
    CBundle* savedBundle = theState.m_pBundle;
    bool changed = false;
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            // The call stands left of the || so that the second edge is updated even when the
            // first has already reported a change.
            changed = edge->Update() || changed;
        }
    }
    theState.m_pBase = savedBase;
    theState.m_pBundle = savedBundle;
    if (changed) {
        UpdateSamplingArray();
    }
    m_bUpdated = true;
    return changed;
}

void CLnLine::UpdateSamplingArray()
{
    m_arrSampling = MergeAscending(SampleColumn(m_pEdgeP), SampleColumn(m_pEdgeQ));
}

// Clearing the flag lets the next Update reach the edges again. As in Update, both edges are
// handled whatever the first one returns.
bool CLnLine::Reset(EValidLevel level)
{
    bool any = false;
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            any = edge->Reset(level) || any;
        }
    }
    m_bUpdated = false;
    return any;
}

// Passing false does not mark the patch as updated; it only withdraws the request from the edges.
void CLnLine::SetForceUpdate(bool b)
{
    if (b) {
        m_bUpdated = false;
    }
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            edge->SetForceUpdate(b);
        }
    }
}

void CLnLine::SetModifiedFlag(bool b)
{
    m_bModified = b;
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            edge->SetModifiedFlag(b);
        }
    }
}

// Here the sides come as bits, so one call can mark the bottom, the top or both.
void CLnLine::SetModifiedFlag(MMC* mmc, bool b)
{
    if (!mmc) {
        return;
    }
    if (mmc->m_nSides & kMmcSideFirst) {
        SetSideModified(eSideBottom, b);
    }
    if (mmc->m_nSides & kMmcSideOpposite) {
        SetSideModified(eSideTop, b);
    }
}

// Start and end are whole edges, P and Q. Bottom and top run across the patch, so marking one of
// them marks the matching end of both edges.
void CLnLine::SetSideModified(int side, bool b)
{
    if (side == eSideStart || side == eSideEnd) {
        if (CLnPoint* edge = side == eSideStart ? m_pEdgeP : m_pEdgeQ) {
            edge->SetModifiedFlag(b);
        }
        return;
    }
    for (CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge) {
            edge->SetEndModified(side == eSideBottom, b);
        }
    }
}

// Gives the knot on which a side lies and returns whether the side lies on a knot at all. For link
// 3 the bottom gives 3 and the top 4; the start and end sides give 3 with false.
bool CLnLine::SideToStack(int side, int& knot) const
{
    knot = GetBaseLink() + (side == eSideTop ? 1 : 0);
    return side == eSideBottom || side == eSideTop;
}

bool CLnLine::IsModified(int side)
{
    if (m_bModified) {
        return true;
    }
    // A morphism can move the patch although its edges are untouched, so it is asked before them,
    // and only while the bundle's transform is enabled.
    if (m_pBundle && m_pBundle->IsTransformEnabled() && m_pBundle->GetMorphism()) {
        int knot = 0;
        const bool knotSide = SideToStack(side, knot);
        if (m_pBundle->GetMorphism()->IsModified(knot, knotSide)) {
            return true;
        }
    }
    switch (side) {
    case eSideStart:
        return m_pEdgeP && m_pEdgeP->IsModified();
    case eSideEnd:
        return m_pEdgeQ && m_pEdgeQ->IsModified();
    default:
        break;
    }
    // Only the bottom and the top are left by now; one changed edge end is enough.
    const bool bStart = side == eSideBottom;
    return (m_pEdgeP && m_pEdgeP->IsEndModified(bStart)) || (m_pEdgeQ && m_pEdgeQ->IsEndModified(bStart));
}

// Unlike the query by side, this one takes the morphism from the global state rather than from the
// bundle.
bool CLnLine::IsModified() const
{
    if (m_bModified || (theState.m_pMorphism && theState.m_pMorphism->IsModified())) {
        return true;
    }
    return (m_pEdgeP && m_pEdgeP->IsModified()) || (m_pEdgeQ && m_pEdgeQ->IsModified());
}

bool CLnLine::SetSingularity(char c, bool bBottom)
{
    char& regularity = bBottom ? m_cRegBottom : m_cRegTop;
    const bool changed = regularity != c;
    regularity = c;
    m_bModified = changed;
    return changed;
}

// Both edges must exist for the start and end sides, as they are not tested for null. A value
// other than start, end or bottom is answered as the top.
bool CLnLine::IsSingular(int side) const
{
    switch (side) {
    case eSideStart:
        return m_pEdgeP->IsSingular();
    case eSideEnd:
        return m_pEdgeQ->IsSingular();
    case eSideBottom:
        return IsBottomSingular();
    default:
        return IsTopSingular();
    }
}

} // namespace svgeom
