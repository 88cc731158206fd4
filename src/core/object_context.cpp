#include "svgeom/core/object_context.h"

namespace svgeom {

void ObjectContext::Copy(const ObjectContext& other)
{
    m_eParam = other.m_eParam;
    m_nResult = other.m_nResult;
    m_nParam = other.m_nParam;
    m_bRecurse = other.m_bRecurse;
    m_bSkipSelf = other.m_bSkipSelf;
    m_bFlag = other.m_bFlag;
    m_bAnswered = other.m_bAnswered;
}

void ObjectContext::Construct()
{
    const ObjectContext initial;
    Copy(initial);
    m_dResult = initial.m_dResult;
    m_nResult2 = initial.m_nResult2;
}

bool ObjectContext::AnswerFindByType(LONG_PTR type, const void* object)
{
    if (!IsFindByType() || m_nParam != type) {
        return false;
    }
    m_nResult2 = reinterpret_cast<LONG_PTR>(object);
    m_bAnswered = true;
    return true;
}

} // namespace svgeom
