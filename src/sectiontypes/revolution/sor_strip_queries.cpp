// The revolution strip's queries: linkage, validity, positions and context answers.

#include "svgeom/core/object_context.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

namespace svgeom {

// Answers questions about the strip and passes context and view calls on to its elements. IsValid
// builds on IsLinked: it checks the chain of elements and connectors first, and then that each
// profile point and line maps back to its own connector and element, so that the two parallel
// structures agree. An empty strip counts as linked, valid and unmodified.
bool SORStrip::IsLinked() const
{
    if (GetCount() < 2) {
        return true;
    }
    const StackSOR* previous = IsClosed() ? GetTail() : nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const StackSOR* element = GetNext(pos);
        if (!element->GetQ() || (previous && element->GetP() != previous->GetQ())) {
            return false;
        }
        previous = element;
    }
    return true;
}

bool SORStrip::IsValid() const
{
    if (IsEmpty()) {
        return true;
    }
    if (!m_profile.IsValid()) {
        return false;
    }
    const bool closed = IsClosed();
    const int elements = GetCount();
    const int connectors = GetConnectorCount();
    // An open chain of 3 elements has 4 connectors and a closed one has 3, as its last end is its
    // first start.
    if (connectors != (closed ? elements : elements + 1) || !IsLinked()) {
        return false;
    }
    if (!closed && elements > 1 && GetHead()->GetP() == GetTail()->GetQ()) {
        return false;
    }
    if (connectors != m_profile.GetConnectorCount()) {
        return false;
    }
    for (const C2DPoint* point : ConnectorsInOrder(m_profile)) {
        const CApex2D* connector = ApexOf(point);
        if (!connector || connector->GetPoint() != point) {
            return false;
        }
    }
    for (POSITION pos = m_profile.GetHeadPosition(); pos;) {
        const CMLine* line = m_profile.GetNext(pos);
        const StackSOR* element = StackOf(line);
        if (!element || element->GetLine() != line) {
            return false;
        }
    }
    return !m_bAdaptive || m_nSlices == static_cast<int>(m_adaptiveAngles.size());
}

bool SORStrip::IsModifiedPersist() const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (GetNext(pos)->IsModifiedPersist()) {
            return true;
        }
    }
    return false;
}

// On a strip with elements the position does not come back null, so a loop must stop by count or
// at its starting position.
StackSOR* SORStrip::GetNextCyclic(POSITION& pos) const
{
    StackSOR* element = GetNext(pos);
    if (!pos) {
        pos = GetHeadPosition();
    }
    return element;
}

void SORStrip::GetContext(ObjectContext& context) const
{
    // The strip answers this count itself, adding one however many elements it has, and does not
    // ask them.
    if (context.m_eParam == ObjectContext::eParamCountStrips) {
        if (!IsEmpty()) {
            ++context.m_nResult;
        }
        return;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->GetContext(context);
    }
}

void SORStrip::AttachView(SVObject* view)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->AttachView(view);
    }
}

} // namespace svgeom
