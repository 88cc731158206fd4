#include "svgeom/core/registry/class_registry_info.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ClassInfo, RefObj)

ClassInfo::ClassInfo(const CRuntimeClass* rtClass, const CString& shortName, const CString& userName,
                     const CRuntimeClass* editorClass, const CRuntimeClass* auxClass)
    : m_pEditorClass(editorClass), m_pAuxClass(auxClass), m_pClass(rtClass),
      m_strUserName(userName.empty() ? shortName : userName), m_strShortName(shortName)
{
    AddRef(); // the creator's reference
}

ClassInfo::~ClassInfo() = default;

CObject* ClassInfo::GetTester()
{
    if (!m_pTester && m_pTesterClass) {
        m_pTester.reset(m_pTesterClass->CreateObject());
    }
    return m_pTester.get();
}

} // namespace svgeom
