#pragma once
/// The descriptor of a section class, kept by the class registry: its class's short name, whether
/// the type has boundary edges, whether its default profile is closed, its default number of profile
/// lines and the number of knots of its axial base. It can create a section of its class.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class Elemt;

class SectionInfo : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(SectionInfo)
public:
    /// The defaults: no class, edges, closed, 3 lines, 2 knots.
    SectionInfo() = default;
    /// The defaults; `byValue` marks a descriptor held by value, which `Release` never destroys.
    explicit SectionInfo(bool byValue);
    /// The descriptor the registry creates: it holds the creator's reference.
    SectionInfo(const CString& className, int axialKnots, bool closed, int lineCount, bool hasEdge);
    ~SectionInfo() override = default;

    /// Copies the class name, the axial knots, the closed flag and the line count (not the edge flag).
    void Copy(const SectionInfo& other);
    /// A new section of the class through the class registry; null for an empty or unknown name.
    Elemt* CreateSection() const;
    bool HasAxiBase() const { return m_nAxialKnots > 1; }
    /// True when the type has edges and its closed flag equals `closed`.
    bool HasEdge(bool closed) const { return m_bHasEdge && m_bClosed == closed; }

    const CString& GetClassName() const { return m_strClassName; }
    bool IsClosed() const { return m_bClosed; }
    std::int32_t GetDefaultLineCount() const { return m_nLineCount; }
    std::int32_t GetAxialKnots() const { return m_nAxialKnots; }

    CString m_strClassName;
    bool m_bHasEdge = true;
    bool m_bEdgeReference = true; ///< always true
    bool m_bClosed = true;
    std::int32_t m_nLineCount = 3;
    std::int32_t m_nAxialKnots = 2;
};

} // namespace svgeom
