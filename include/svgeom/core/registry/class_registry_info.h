#pragma once
/// The class record that the class registry keeps for each registered class.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/platform/types.h"

#include <memory>

namespace svgeom {

/// A registered class: its run-time class, short name, user name, editor class and tester. It is
/// created with one reference, its creator's, and destroyed when the last one goes.
class ClassInfo : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(ClassInfo)
public:
    /// An empty user name takes the short name. `rtClass` must not be null.
    ClassInfo(const CRuntimeClass* rtClass, const CString& shortName, const CString& userName,
              const CRuntimeClass* editorClass = nullptr, const CRuntimeClass* auxClass = nullptr);
    ~ClassInfo() override;
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const CRuntimeClass* GetRTClass() const { return m_pClass; }
    const CString& GetShortName() const { return m_strShortName; }
    const CString& GetUserName() const { return m_strUserName; }
    const CRuntimeClass* GetEditorClass() const { return m_pEditorClass; }
    const CRuntimeClass* GetAuxClass() const { return m_pAuxClass; }

    const CRuntimeClass* GetTesterClass() const { return m_pTesterClass; }
    void SetTesterClass(const CRuntimeClass* testerClass) { m_pTesterClass = testerClass; }
    /// The tester object, created from the tester class on first demand; null when there is no
    /// tester class or it cannot be created by name. The record owns it.
    CObject* GetTester();

private:
    const CRuntimeClass* m_pEditorClass = nullptr;
    const CRuntimeClass* m_pAuxClass = nullptr; ///< kept for the host, never read here
    const CRuntimeClass* m_pClass = nullptr;
    CString m_strUserName;
    CString m_strShortName;
    const CRuntimeClass* m_pTesterClass = nullptr;
    std::unique_ptr<CObject> m_pTester;
};

} // namespace svgeom
