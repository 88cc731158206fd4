// A profile point's stored forms: the archive and the XML element.

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

namespace {

constexpr const char* kXmlPoint = "PrP";
constexpr const char* kXmlRegularity = "Smz";
/// The second "Pf" child holds the second profile.
constexpr WORD kSecondProfileOccurrence = 1;
// The initialised byte and the regularity byte that Serialize writes.
constexpr std::size_t kOwnStorageBytes = 2;

} // namespace

// After the base come the initialised byte, the regularity byte, the two profiles and the knot
// flags. Loading depends on this exact order.
void CPrPoint::Serialize(CArchive& ar)
{
    CPrElem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(IsInit() ? 1 : 0);
        ar << static_cast<BYTE>(m_cRegularity);
    } else {
        BYTE init = 0;
        BYTE regularity = 0;
        ar >> init >> regularity;
        m_cRegularity = static_cast<char>(regularity);
        // The stored byte is read only to move past it: a loaded point counts as uninitialised, so
        // the next Init does its full work.
        SetInit(false);
    }
    m_profiles[0].Serialize(ar);
    m_profiles[1].Serialize(ar);
    SerializeSingArray(ar);
}

void CPrPoint::SerializeSingArray(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_arrSing.size());
        if (!m_arrSing.empty()) {
            ar.Write(m_arrSing.data(), m_arrSing.size());
        }
        return;
    }
    std::int32_t count = 0;
    ar >> count;
    // Each flag takes one byte, so a count above the bytes left cannot be met. It is refused
    // before the resize allocates: 20 flags with 12 bytes left throw badCount.
    if (count < 0 || static_cast<std::uint64_t>(count) > ar.GetBytesLeft()) {
        throw CArchiveException(CArchiveException::badCount);
    }
    m_arrSing.resize(static_cast<std::size_t>(count));
    if (count > 0 && ar.Read(m_arrSing.data(), static_cast<UINT>(count)) != static_cast<UINT>(count)) {
        throw CArchiveException(CArchiveException::endOfFile);
    }
}

void CPrPoint::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlPoint, true)) {
        return;
    }
    m_profiles[0].PersistXML(pc);
    if (pc.IsLoading() && m_profiles[1].GetBase()) {
        // On loading, the second profile must look past the first one's element, which has the
        // same name.
        pc.SetOccurrence(kSecondProfileOccurrence);
    }
    m_profiles[1].PersistXML(pc);
    // Going through unsigned char keeps the number positive where char is signed: a stored 200
    // stays 200 instead of becoming -56.
    INT32 regularity = static_cast<unsigned char>(m_cRegularity);
    pc.PersistInt(kXmlRegularity, regularity);
    if (pc.IsLoading()) {
        m_cRegularity = static_cast<char>(regularity);
        // Loading is not an edit, so the point and both profiles end unmodified.
        SetModifiedFlag(false);
    }
    pc.PopElement(false);
}

std::size_t CPrPoint::GetStorageSizeUpperEstim() const
{
    return m_profiles[0].GetStorageSizeUpperEstim() + m_profiles[1].GetStorageSizeUpperEstim() + kOwnStorageBytes +
           m_arrSing.size();
}

CArchive& operator>>(CArchive& ar, CPrPoint*& point)
{
    point = ar.ReadObjectOf<CPrPoint>();
    return ar;
}

} // namespace svgeom
