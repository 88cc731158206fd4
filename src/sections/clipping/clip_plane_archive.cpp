/*
 * Stores and restores a clip plane in two forms: as an object of its own, with equation, number
 * and flags, and as staged blocks with sharing, line, clip-children flags and colour. The staged
 * form writes a shared plane first, as an object, and the rest after it. Reading follows the same
 * order and skips what the schema number in uGeomCurSchema2 is too low for. A shared plane that
 * was just read carries a mark for its unclaimed creation reference, which decides who adopts or
 * deletes it.
 */
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/geo2d/color/gl_writer.h"
#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/clipping/clip_plane.h"

#include "sections/persistence/archive_bool_word.h"

#include <algorithm>
#include <cstdint>

namespace svgeom {

namespace {

/// File versions that introduced the plane's line, its clip-children flags and its colour.
constexpr UINT kVersionLine = 2;
constexpr UINT kVersionClipChildren = 4;
constexpr UINT kVersionColor = 18;

} // namespace

// One body serves both directions, so the order of its calls is the archive layout: equation,
// number, enabled flag, shown flag. Moving a call changes the format for reading and writing
// alike.
void ClipPlane::Serialize(CArchive& ar)
{
    PlaneEqn equation;
    if (ar.IsStoring()) {
        GetStoredEquation(equation.m_abcd);
    }
    MatWriter::Serialize(ar, equation);
    std::uint32_t id = m_nID;
    if (ar.IsStoring()) {
        ar << id;
    } else {
        ar >> id;
    }
    SerializeBoolWord(ar, m_bEnabled);
    // The shown flag passes through a local variable, and the value read is dropped below: a
    // loaded plane starts not shown and without a number.
    bool shown = m_bShown;
    SerializeBoolWord(ar, shown);
    if (ar.IsLoading()) {
        const double* abcd = equation.m_abcd;
        PlaneFromEquation(abcd[0], abcd[1], abcd[2], abcd[3]);
        // The coefficients are kept exactly as read, so that GetStoredEquation can write them back
        // unchanged.
        m_loadedEquation = std::array<double, 4>{abcd[0], abcd[1], abcd[2], abcd[3]};
        m_nID = kNoID;
        m_bShown = false;
        // No sharer owns the creation reference yet. AdoptLoadedShared clears this mark, and
        // ReadStagedBlocks deletes a plane that still bears it when the read fails.
        m_bCreationReferenceFree = true;
    }
}

// Going from an equation to origin and direction and back can change the last digits. The loaded
// coefficients are therefore turned into a plane once more, and if that plane matches this one
// exactly they are stored as they were. A plane moved since loading fails the match and gets a
// freshly computed equation.
void ClipPlane::GetStoredEquation(double* abcd) const
{
    if (m_loadedEquation) {
        const std::array<double, 4>& read = *m_loadedEquation;
        Plane made;
        made.PlaneFromEquation(read[0], read[1], read[2], read[3]);
        if (made.GetOrigin() == GetOrigin() && made.GetDirection() == GetDirection()) {
            std::copy(read.begin(), read.end(), abcd);
            return;
        }
    }
    GetPlaneEquation(abcd);
}

void ClipPlane::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() <= eSchema2ClipPlanes) {
        if (ar.IsStoring()) {
            WriteStagedBlocks(ar);
        } else {
            ReadStagedBlocks(pc, ar);
        }
    } else if (pc.GetStage() == eSchema2ClipPlanesAgain) {
        // Storing writes the colour in any case. Reading version 17 skips it and leaves m_color as
        // it was, while version 18 reads it.
        if (ar.IsStoring() || uGeomCurSchema2 >= kVersionColor) {
            GLWriter::Serialize(ar, m_color);
        }
    }
    if (ar.IsLoading()) {
        SetModified(kLevelContent);
    }
}

void ClipPlane::WriteStagedBlocks(CArchive& ar)
{
    bool shares = m_pShared != nullptr;
    SerializeBoolWord(ar, shares);
    if (shares) {
        ar.WriteObject(m_pShared);
        SerializeBoolWord(ar, m_bPositiveSide);
        SerializeBoolWord(ar, m_pShared->m_bGlobal);
    }
    MatWriter::Serialize(ar, static_cast<Lineal&>(*this));
    SerializeBoolWord(ar, m_bClipChildren);
    if (shares) {
        SerializeBoolWord(ar, m_pShared->m_bClipChildren);
    }
}

void ClipPlane::ReadStagedBlocks(PC& pc, CArchive& ar)
{
    bool shares = false;
    SerializeBoolWord(ar, shares);
    if (shares) {
        ClipPlane* shared = nullptr;
        ar >> shared;
        // A null plane or a reference to itself is refused before any member of this plane has
        // changed.
        if (!shared || shared == this) {
            throw CArchiveException(CArchiveException::badClass, "clip plane shares no plane");
        }
        // A plane that nobody adopted yet goes with a failed read; one that other sharers hold
        // keeps its flag, or it would no longer count their references.
        bool global = false;
        try {
            SerializeBoolWord(ar, m_bPositiveSide);
            SerializeBoolWord(ar, global);
        } catch (...) {
            if (shared->m_bCreationReferenceFree) {
                delete shared;
            }
            throw;
        }
        if (shared->m_bCreationReferenceFree) {
            shared->m_bGlobal = global;
        }
        // Only a global plane counts the references of its sharers.
        if (!global) {
            if (shared->m_bCreationReferenceFree) {
                delete shared;
            }
            throw CArchiveException(CArchiveException::badClass, "shared clip plane is not global");
        }
        // The checks have passed, so the former shared plane can go. Detaching leaves this plane's
        // own data alone.
        AttachShared(nullptr);
        // The pointer is set directly because AttachShared would add a reference, which the first
        // sharer must not do.
        m_pShared = shared;
        AdoptLoadedShared(pc);
    }
    // Versions below 2 hold a point in place of the line, and it goes to the shared plane if there
    // is one. Versions 2 and 3 have the line but no clip-children flags, so those keep their
    // values.
    if (uGeomCurSchema2 < kVersionLine) {
        SMat point;
        MatWriter::Serialize(ar, point);
        (shares ? m_pShared->m_point : m_point) = point;
    } else {
        MatWriter::Serialize(ar, static_cast<Lineal&>(*this));
    }
    if (uGeomCurSchema2 >= kVersionClipChildren) {
        SerializeBoolWord(ar, m_bClipChildren);
        if (shares) {
            SerializeBoolWord(ar, m_pShared->m_bClipChildren);
        }
    }
}

// The first sharer of a plane read from the archive takes over the reference it was created
// with; every later sharer adds its own.
void ClipPlane::AdoptLoadedShared(PC& pc)
{
    // With three sharers, the creation reference and two AddRef calls make three references, one
    // for each.
    if (m_pShared->m_bCreationReferenceFree) {
        m_pShared->m_bCreationReferenceFree = false;
    } else {
        m_pShared->AddRef();
    }
    // The search keeps a plane with several sharers from being listed more than once.
    if (pc.m_pSharedClipPlanes && !pc.m_pSharedClipPlanes->Find(m_pShared)) {
        pc.m_pSharedClipPlanes->AddTail(m_pShared);
    }
}

CArchive& operator>>(CArchive& ar, ClipPlane*& plane)
{
    plane = ar.ReadObjectOf<ClipPlane>();
    return ar;
}

} // namespace svgeom
