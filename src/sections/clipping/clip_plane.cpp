/*
 * Keeps a clip plane's geometry, side, visibility and colour, and reports changes through
 * SetModified. The geometry lives in the Lineal base, so setting and frame conversion work on that
 * part. A plane may refer to a shared plane, which then holds the shown flag. Each constructor
 * passes through the default one, which takes the first reference and enters the plane among the
 * live ones; the destructor takes it out again.
 */
#include "svgeom/sections/clipping/clip_plane.h"

#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/math/mframe.h"

#include <unordered_set>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(ClipPlane, RefObj, 19 | CRuntimeClass::kVersionableSchema)

BYTE ClipPlane::m_btEnabledSimulationFlags = 0;

namespace {

/// The colour of a new plane: translucent yellow.
const GLColor kDefaultPlaneColor(1.0F, 1.0F, 0.0F, 0.2F);
/// The bytes of the number and the flag words that the object body and the staged pass add.
constexpr std::size_t kFixedStorageSize = 33;
constexpr int kSimulationFlagCount = 8;

/// Every plane alive, so that a handle from a host can be checked before it is used.
std::unordered_set<const ClipPlane*>& LivePlanes()
{
    static std::unordered_set<const ClipPlane*> planes;
    return planes;
}

} // namespace

ClipPlane::ClipPlane() : m_color(kDefaultPlaneColor)
{
    RefObj::AddRef();
    LivePlanes().insert(this);
}

ClipPlane::ClipPlane(bool global) : ClipPlane()
{
    m_bGlobal = global;
}

ClipPlane::ClipPlane(double a, double b, double c, double d) : ClipPlane()
{
    PlaneFromEquation(a, b, c, d);
}

ClipPlane::ClipPlane(const ClipPlane& other) : ClipPlane()
{
    Copy(other);
}

ClipPlane& ClipPlane::operator=(const ClipPlane& other)
{
    if (this != &other) {
        Copy(other);
    }
    return *this;
}

// A plane that goes away lets go of its shared plane; taking the shared data back would only
// tell an owner that is going away itself.
ClipPlane::~ClipPlane()
{
    // The pointer is cleared before ReleaseShared runs, so code reached from there finds no shared
    // plane.
    if (ClipPlane* shared = std::exchange(m_pShared, nullptr)) {
        ReleaseShared(shared);
    }
    LivePlanes().erase(this);
}

bool ClipPlane::IsLiveGlobalPlane(const ClipPlane* handle)
{
    // The address is looked up before it is dereferenced, so a handle that matches no living plane
    // is refused without reading its memory.
    return handle && LivePlanes().contains(handle) && handle->IsGlobal();
}

// The lowest clear flag decides: with 0x07 set, the result is kFirstClipID + 3. With all eight set
// it is kFirstClipID.
UINT ClipPlane::GetClipPlaneID()
{
    for (int i = 0; i < kSimulationFlagCount; ++i) {
        if ((m_btEnabledSimulationFlags & (1U << i)) == 0) {
            return kFirstClipID + static_cast<UINT>(i);
        }
    }
    return kFirstClipID;
}

std::size_t ClipPlane::GetStorageSize()
{
    return kFixedStorageSize + MatWriter::GetStorageSize(MatWriter::ePlaneEquation) +
           MatWriter::GetStorageSize(MatWriter::eLine);
}

int ClipPlane::GetSlot() const
{
    return m_nID < static_cast<UINT>(kSlotCount) ? static_cast<int>(m_nID) : -1;
}

bool ClipPlane::GetPlane(Plane& out) const
{
    static_cast<Lineal&>(out) = static_cast<const Lineal&>(*this);
    return true;
}

void ClipPlane::SetPlane(const Lineal& plane)
{
    // Compared before the assignment; afterwards the two would match and no change would be
    // reported.
    const bool changed = !IsSame(plane);
    Lineal::operator=(plane);
    if (changed) {
        SetModified(kLevelContent);
    }
}

void ClipPlane::SelectSide(bool positive)
{
    if (positive != m_bPositiveSide) {
        m_bPositiveSide = positive;
        SetModified(kLevelContent);
    }
}

void ClipPlane::Show(bool show)
{
    if (m_pShared) {
        // The flag belongs to the shared plane, so its other sharers see the change too, but the
        // notice goes out from this plane.
        if (show != m_pShared->m_bShown) {
            m_pShared->m_bShown = show;
            SetModified(kLevelContent);
        }
    } else if (show != m_bShown) {
        m_bShown = show;
        SetModified(kLevelStructure);
    }
}

void ClipPlane::ToGlobal(const MFrame* frame)
{
    if (frame && !frame->IsUnitary()) {
        frame->ToGlobal(static_cast<Lineal&>(*this));
        SetModified(kLevelContent);
    }
}

void ClipPlane::ToLocal(const MFrame* frame)
{
    if (frame && !frame->IsUnitary()) {
        frame->ToLocal(static_cast<Lineal&>(*this));
        SetModified(kLevelContent);
    }
}

// Takes geometry, switches and colour but leaves id, side, global flag and shared plane alone.
// ActivateShared relies on this: it copies the saved data back while the shared plane keeps its
// new id.
void ClipPlane::Copy(const ClipPlane& src)
{
    Lineal::operator=(src);
    m_bEnabled = src.m_bEnabled;
    m_bShown = src.m_bShown;
    m_bClipChildren = src.m_bClipChildren;
    m_color = src.m_color;
    SetModified(kLevelContent);
}

void ClipPlane::CopyEx(ClipPlane& src)
{
    Copy(src);
    const MFrame* srcFrame = src.GetOwnerFrame();
    const MFrame* ownFrame = GetOwnerFrame();
    const bool sameFrames = srcFrame == ownFrame || (srcFrame && ownFrame && srcFrame->IsSame(*ownFrame));
    if (sameFrames) {
        return;
    }
    // Copy brought in the source's coordinates, so they go out through the source's frame first
    // and then into this plane's own. A global plane skips its step.
    if (srcFrame && !src.IsGlobal()) {
        ToGlobal(srcFrame);
    }
    if (ownFrame && !IsGlobal()) {
        ToLocal(ownFrame);
    }
}

bool ClipPlane::OnNotify(MessageSv*)
{
    SetModified(kLevelContent);
    return true;
}

} // namespace svgeom
