// The revolution strip's stored forms: the object form (profile and crease bytes), the staged
// form (angular range, element textures), the XML element "SSp", and the storage estimate.

#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

namespace svgeom {

namespace {

// Stores and loads the strip in two archive forms and as XML, and estimates its archive size. The
// object form and the XML form put the profile first; on loading, Create then builds elements and
// connectors from it, and only after that can creases be set on them. The staged form handles the
// angular range at one stage and leaves the other stages to the elements.
constexpr const char* kXmlStrip = "SSp";
constexpr const char* kXmlCreases = "Sgl";
constexpr const char* kXmlRange = "RS1";
constexpr const char* kXmlRangeStart = "A";
constexpr const char* kXmlRangeEnd = "B";
constexpr INT32 kCreaseFlag = 1;
constexpr INT32 kSmoothFlag = 0;
/// Upper bounds of the archive bytes of the profile: a class record of each kind, then each point
/// and each line.
constexpr std::size_t kProfileClassRecordBytes = 3 * 64;
constexpr std::size_t kProfileMemberBytes = 64;

/// Every line of a stored profile joins two points: a stack is built on both ends.
void CheckProfileEnds(const MLineStrip& profile)
{
    for (POSITION pos = profile.GetHeadPosition(); pos;) {
        const CMLine* line = profile.GetNext(pos);
        if (!line->GetP() || !line->GetQ()) {
            throw CArchiveException(CArchiveException::badSchema,
                                    "a profile line of a surface of revolution lacks an end");
        }
    }
}

} // namespace

std::vector<INT32> SORStrip::CreaseFlags() const
{
    std::vector<INT32> flags;
    flags.reserve(static_cast<std::size_t>(GetConnectorCount()));
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        flags.push_back(m_listConn.GetNext(pos)->IsCrease() ? kCreaseFlag : kSmoothFlag);
    }
    return flags;
}

// Only 1 makes a crease. Surplus flags are ignored, and a short list leaves the remaining
// connectors as they are: 3 flags for 5 connectors do not touch the last 2.
void SORStrip::ReadCreaseFlags(const std::vector<INT32>& flags)
{
    std::size_t i = 0;
    for (POSITION pos = m_listConn.GetHeadPosition(); pos && i < flags.size(); ++i) {
        m_listConn.GetNext(pos)->SetCrease(flags[i] == kCreaseFlag);
    }
}

void SORStrip::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_profile.Serialize(ar);
        // One byte per connector in list order, with no count before them: the reader gets the
        // number from the profile.
        for (const INT32 flag : CreaseFlags()) {
            ar << static_cast<BYTE>(flag);
        }
        return;
    }
    m_profile.Serialize(ar);
    // This has to come before Create, which uses the lines' end points without testing them for
    // null.
    CheckProfileEnds(m_profile);
    m_bCreated = false;
    Create();
    // Reads as many bytes as Create made connectors, so a different number of connectors would
    // shift everything read afterwards. Any byte but 0 is a crease.
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        BYTE flag = 0;
        ar >> flag;
        m_listConn.GetNext(pos)->SetCrease(flag != 0);
    }
}

void SORStrip::Serialize(PC& pc, CArchive& ar)
{
    // At the other stages each element handles its own data in strip order, so on loading the
    // elements must exist already.
    if (pc.GetStage() != eSchema2AngularRange) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            GetNext(pos)->Serialize(pc, ar);
        }
        return;
    }
    if (ar.IsStoring()) {
        ar << m_range.GetA() << m_range.GetB();
        return;
    }
    // An archive of an earlier schema is taken to hold no range: nothing is read and m_range keeps
    // its present value.
    if (uGeomCurSchema2 < eSchema2AngularRange) {
        return;
    }
    double a = 0.0;
    double b = 0.0;
    ar >> a >> b;
    m_range.Set(a, b);
}

void SORStrip::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlStrip, /*enter=*/true)) {
        return;
    }
    m_profile.PersistXML(pc);
    if (pc.IsLoading()) {
        m_bCreated = false;
        Create();
    }
    // When storing, these are the values written. When loading, they are applied only if the array
    // was found.
    std::vector<INT32> flags = CreaseFlags();
    if (pc.PersistArrayInt(kXmlCreases, flags) && pc.IsLoading()) {
        ReadCreaseFlags(flags);
    }
    if (pc.PersistElement(kXmlRange, /*enter=*/true)) {
        double a = m_range.GetA();
        double b = m_range.GetB();
        pc.PersistDouble(kXmlRangeStart, a);
        pc.PersistDouble(kXmlRangeEnd, b);
        if (pc.IsLoading()) {
            m_range.Set(a, b);
        }
        pc.PopElement(false);
    }
    // The elements' entries are told apart by this number, 0 for the first. It goes back to 0
    // after the loop so that it does not carry over to what is persisted next.
    WORD occurrence = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++occurrence) {
        pc.SetOccurrence(occurrence);
        GetNext(pos)->PersistXML(pc);
    }
    pc.SetOccurrence(0);
    pc.PopElement(false);
}

std::size_t SORStrip::GetStorageSizeUpperEstim() const
{
    // For 3 lines and 4 points this gives 192 + 7 * 64 + 1 = 641 bytes, to which the elements' own
    // sizes are added.
    const auto members = static_cast<std::size_t>(m_profile.GetCount() + m_profile.GetConnectorCount());
    std::size_t size = kProfileClassRecordBytes + members * kProfileMemberBytes + 1;
    for (POSITION pos = GetHeadPosition(); pos;) {
        size += GetNext(pos)->GetStorageSize();
    }
    return size;
}

} // namespace svgeom
