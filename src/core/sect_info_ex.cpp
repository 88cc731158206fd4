#include "svgeom/core/sect_info_ex.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SectInfoEx, SectionInfo)

namespace {

constexpr const char* kEdgeStraight = "Straight";
constexpr const char* kEdgeCurvedText = "Curved";

} // namespace

SectInfoEx::SectInfoEx(const CRuntimeClass* editorClass) : m_pEditorClass(editorClass) {}

SectInfoEx::SectInfoEx(bool byValue)
{
    if (byValue) {
        SetByVal(true, false);
    }
}

SectInfoEx::SectInfoEx(bool closed, int lineCount, ELineElemType type, bool smoothJoints)
    : m_bClosedProfile(closed), m_nLines(lineCount), m_eLineType(type), m_bSmoothJoints(smoothJoints)
{}

SectInfoEx::SectInfoEx(bool closed, int lineCount, ELineElemType type, bool smoothJoints, const char* name)
    : SectInfoEx(closed, lineCount, type, smoothJoints)
{
    m_strName = name ? name : "";
}

void SectInfoEx::Construct()
{
    const SectInfoEx defaults;
    m_bRotationalCopy = defaults.m_bRotationalCopy;
    m_dSize = defaults.m_dSize;
    m_dRevolutionParam = defaults.m_dRevolutionParam;
    m_bClosedProfile = defaults.m_bClosedProfile;
    m_nLines = defaults.m_nLines;
    m_eLineType = defaults.m_eLineType;
    m_nEdgeKind = defaults.m_nEdgeKind;
    m_nKnots = defaults.m_nKnots;
    m_bStartCap = defaults.m_bStartCap;
    m_bEndCap = defaults.m_bEndCap;
    m_bCartesian = defaults.m_bCartesian;
    m_pCartesianPerLine = nullptr;
    m_bSmoothJoints = defaults.m_bSmoothJoints;
    m_pSmoothPerJoint = nullptr;
    m_bSingleArc = defaults.m_bSingleArc;
    m_pEditor = nullptr;
    m_pEditorClass = nullptr;
}

void SectInfoEx::SetDefaults()
{
    m_bClosedProfile = m_bClosed;
    m_nLines = m_nLineCount;
    m_nKnots = m_nAxialKnots;
}

int SectInfoEx::GetJointsRange(int& first, int& last) const
{
    const int n = GetLineCount();
    if (n == 0) {
        first = 1;
        last = -1;
        return 0;
    }
    first = m_bClosedProfile ? 0 : 1;
    last = m_bClosedProfile ? n - 1 : n;
    return last - first + 1;
}

bool SectInfoEx::IsJoint(int i) const
{
    if (m_bClosedProfile && m_nLines > 2) {
        return true;
    }
    return i > 0 && i < m_nLines;
}

bool SectInfoEx::IsSmoothJoint(int i) const
{
    return m_pSmoothPerJoint ? m_pSmoothPerJoint[i] : m_bSmoothJoints;
}

ECoordType SectInfoEx::GetCoordType(int i) const
{
    const bool cartesian = m_pCartesianPerLine ? m_pCartesianPerLine[i] : m_bCartesian;
    return cartesian ? eCoordCartesian : eCoordPolar;
}

void SectInfoEx::SetCartesian(bool on)
{
    if (!m_pCartesianPerLine) {
        m_bCartesian = on;
        return;
    }
    for (int i = 0; i < GetLineCount(); ++i) {
        m_pCartesianPerLine[i] = on;
    }
}

const char* SectInfoEx::GetEdgeTypeDescr() const
{
    return m_nEdgeKind == 0 ? kEdgeStraight : kEdgeCurvedText;
}

CObject* SectInfoEx::GetEditor()
{
    if (!m_pEditor && m_pEditorClass) {
        m_pEditor = m_pEditorClass->CreateObject();
    }
    return m_pEditor;
}

} // namespace svgeom
