#pragma once
/// The creation parameters of one new section: the descriptor part names the class to create, the
/// rest tells the new section how to build its default geometry. Callers usually build one on the
/// stack, fill it and pass it to `Model::NewSection` or to a section's `InitGeometry`; the section
/// keeps nothing of it. The per-line and per-joint flag arrays belong to whoever set them and must
/// hold at least `GetLineCount()` entries.

#include "line_elem_type.h"
#include "section_info.h"

#include "coord_type.h"

#include <cstdint>

namespace svgeom {

struct CRuntimeClass;

class SectInfoEx : public SectionInfo
{
    SVGEOM_DECLARE_DYNAMIC(SectInfoEx)
public:
    /// The edge kind that the lofted section reads as curved.
    static constexpr std::int32_t kEdgeCurved = 1;

    SectInfoEx() = default;
    explicit SectInfoEx(const CRuntimeClass* editorClass);
    /// `byValue` marks parameters held by value (on the stack), which `Release` never destroys.
    explicit SectInfoEx(bool byValue);
    SectInfoEx(bool closed, int lineCount, ELineElemType type, bool smoothJoints);
    SectInfoEx(bool closed, int lineCount, ELineElemType type, bool smoothJoints, const char* name);
    ~SectInfoEx() override = default;

    /// Resets every parameter of its own to the defaults; the name and the descriptor part stay.
    void Construct();
    /// Takes the descriptor part's closed flag, line count and axial knots as its own.
    void SetDefaults();

    /// The lines of a closed profile, one more for an open one (the number of joints).
    int GetLineCount() const { return m_bClosedProfile ? m_nLines : m_nLines + 1; }
    int GetJointCount() const { return GetLineCount(); }
    /// The joints that exist: 0 … n − 1 when closed, 1 … n when open; answers their number, 0 (with
    /// first 1 and last −1) for none.
    int GetJointsRange(int& first, int& last) const;
    bool IsJoint(int i) const;
    bool IsSmoothJoint(int i) const;
    bool IsSolid() const { return m_bStartCap && m_bEndCap; }
    ECoordType GetCoordType(int i) const;
    ECoordType GetCoordType() const { return GetCoordType(0); }
    void SetCartesian(bool on);
    /// "Straight" for edge kind 0, else "Curved".
    const char* GetEdgeTypeDescr() const;
    /// The editor object, created from the editor class on first request; the descriptor never
    /// deletes it. Null when there is neither.
    CObject* GetEditor();

    bool m_bRotationalCopy = false;
    double m_dSize = 10.0;
    double m_dRevolutionParam = -1.0;
    bool m_bClosedProfile = true;
    std::int32_t m_nLines = 4;
    ELineElemType m_eLineType = eLineElemArc;
    std::int32_t m_nEdgeKind = 0;
    std::int32_t m_nKnots = 2;
    bool m_bStartCap = true;
    bool m_bEndCap = true;
    bool m_bCartesian = true;
    bool* m_pCartesianPerLine = nullptr; ///< not owned
    bool m_bSmoothJoints = true;
    bool* m_pSmoothPerJoint = nullptr; ///< not owned
    bool m_bSingleArc = false;
    CString m_strName;
    CObject* m_pEditor = nullptr;
    const CRuntimeClass* m_pEditorClass = nullptr;
};

} // namespace svgeom
