/*
 * Checks a section tree by its stored boxes and its links: each child slot must be filled, and the
 * child must name this section as its parent and be valid in turn.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/sections/section.h"

namespace svgeom {

bool Section::IsValid() const
{
    auto* self = const_cast<Section*>(this);
    // An invalid stored box alone doesn't fail the section. It passes if it is empty, or if it
    // answers the query with a non-zero m_nResult2.
    if (!m_boxStored.IsValid(false) && !self->IsEmpty()) {
        ObjectContext query(ObjectContext::eParamValidWithoutDims);
        self->GetContext(query);
        if (query.m_nResult2 == 0) {
            return false;
        }
    }
    for (int i = 0; i < m_arrChildren.GetValidCount(); ++i) {
        const Section* child = m_arrChildren.GetAt(i);
        if (!child || child->GetParent() != this || !child->IsValid()) {
            return false;
        }
    }
    return true;
}

bool Section::IsValidMemoryObject() const
{
    return IsValidVar(m_bSectAux3) && IsValidVar(m_bModifiedPersist) && IsValidVar(m_bFrameFlag) &&
           IsValidVar(m_bVisible) && IsValidVar(m_bInitExDone) && IsValidVar(m_bInitDone);
}

} // namespace svgeom
