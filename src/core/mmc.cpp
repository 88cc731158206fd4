#include "svgeom/core/mmc.h"

#include "svgeom/foundation/base/qc.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MMC, CObject)

MMC::MMC()
{
    Construct();
}

MMC::MMC(QC& command)
{
    Construct();
    m_eAttrSet = eAttrSetFromCommand;
    m_pSource = &command;
}

MMC::MMC(EAttributeSet attrSet, EValidLevel validLevel, EModelElem modelElem)
{
    Construct();
    m_eAttrSet = attrSet;
    m_eValidLevel = validLevel;
    m_eModelElem = modelElem;
}

void MMC::Construct()
{
    Reset();
    m_eAspect = eAspectMesh;
    m_nArg = 0;
    m_nSides = 0;
    m_cellRange = RangeR1();
    m_point = C2DPoint();
    m_cellSet.RemoveAll();
}

void MMC::Reset()
{
    ResetMin();
    m_eElemKind = eElemKindNone;
    m_eElemKind2 = eElemKindNone;
    m_pMesh = nullptr;
    m_nScope = eMmcScopeDefault;
    m_bClearModified = true;
    m_dScale = 0.0;
    m_nAux4 = kAux4Default;
}

void MMC::ResetMin()
{
    m_eAttrSet = eAttrSetGeneral;
    m_eValidLevel = eValidLevelNone;
    m_pElem = nullptr;
    m_pSource = nullptr;
    m_pObject = nullptr;
    m_dValue = 0.0;
    m_nFirst = kMmcNoCell;
    m_eModelElem = eModelElemNone;
    m_nAux1 = 0;
    m_bKeepInvalid = true;
    m_bAux2 = false;
    m_bResetRange = false;
    m_eCommand = eMmcCommandNone;
    m_nAux3 = kAux3Default;
    m_nCode = eMmcNotifyNone;
    m_nLast = kMmcNoCell;
    m_nAux5 = 0;
    m_nPass = 0;
    m_nAux6 = 0;
}

void MMC::Copy(const MMC* other)
{
    if (!other) {
        return;
    }
    m_eAttrSet = other->m_eAttrSet;
    m_eValidLevel = other->m_eValidLevel;
    m_pElem = other->m_pElem;
    m_pSource = other->m_pSource;
    m_pObject = other->m_pObject;
    m_dValue = other->m_dValue;
    m_nFirst = other->m_nFirst;
    m_eElemKind = other->m_eElemKind;
    m_nScope = other->m_nScope;
    m_eModelElem = other->m_eModelElem;
    m_nAux1 = other->m_nAux1;
    m_bKeepInvalid = other->m_bKeepInvalid;
    m_bAux2 = other->m_bAux2;
    m_bResetRange = other->m_bResetRange;
    m_eCommand = other->m_eCommand;
    m_nAux3 = other->m_nAux3;
    m_nAux4 = other->m_nAux4;
    m_nCode = other->m_nCode;
    m_nLast = other->m_nLast;
    m_nAux5 = other->m_nAux5;
    m_nPass = other->m_nPass;
    m_nAux6 = other->m_nAux6;
}

bool MMC::IsValid() const
{
    const bool carriesNothing = m_eAttrSet == eAttrSetGeneral && !m_pElem && !m_pSource && !m_pObject &&
                                m_eElemKind == eElemKindNone && m_nScope == eMmcScopeDefault &&
                                m_eValidLevel == eValidLevelNone;
    return !carriesNothing;
}

Elemt* MMC::GetElement() const
{
    return m_pElem ? m_pElem : static_cast<Elemt*>(m_pObject);
}

bool MMC::NamesPart(EModelElem part) const
{
    if (m_eCommand != eMmcCommandNone) {
        return static_cast<std::int32_t>(m_eCommand) == static_cast<std::int32_t>(part);
    }
    return m_eModelElem == part;
}

bool MMC::IsValidMemoryObject() const
{
    return Elemt::IsValidVar(m_bKeepInvalid) && Elemt::IsValidVar(m_bClearModified) && Elemt::IsValidVar(m_bAux2) &&
           Elemt::IsValidVar(m_bResetRange);
}

} // namespace svgeom
