/*
 * Keeps a set of drawing settings and offers several ways to reach the same storage. Reset puts in
 * defaults, Copy takes settings from another mode and operator== compares a chosen part of them.
 * GetBoolParam and SetBoolParam reach numbered parameters, which are stored as plain bools, as
 * integers or as bits of the flag word that GetFlag and SetFlag work on. The remaining methods
 * derive answers from the settings or turn plain integers into enumeration values and names.
 */
#include "svgeom/sections/appearance/render_mode.h"

#include "svgeom/foundation/base/tw_bit_array.h"

#include <array>
#include <cmath>

namespace svgeom {

namespace {

/// The flag-word bit numbers that parameters 18, 19 and 20 read.
constexpr int kFlagBit80 = 7;
constexpr int kFlagBit100 = 8;
constexpr int kFlagBit200 = 9;
/// The surface-type bits of `SetSurfaceType`.
constexpr unsigned kSurfaceBit1 = 0x1;
constexpr unsigned kSurfaceBit2 = 0x2;
constexpr unsigned kSurfaceBit4 = 0x4;
constexpr unsigned kSurfaceBit8 = 0x8;
/// `IsSnap2DSelectionToPoints` tests both mode words against this value.
constexpr std::int32_t kSnapMode = 2;

// The mode number is the index, so a new name must go at its mode's position and the array size
// must grow with it.
constexpr std::array<const char*, 11> kModsModeNames = {
    "", "Depth", "Scale", "Extract", "Selection Zoom", "Measure", "Select", "Draw Curve", "Cut", "Modify", "View",
};

} // namespace

void RM::Reset()
{
    m_nSymmLevel = kNoSymmLevel;
    m_bSecondarySlice = false;
    m_nSliceIndex = 0;
    m_bOrientation = true;
    m_nBoolParam1 = 0;
    m_nBoolParam2 = 0;
    m_bIncludeChildren = true;
    m_bChildrenOnly = false;
    m_bMergeGlobal = false;
    m_bBoolParam6 = false;
    m_dParam = 0.0;
    m_nMode1 = 2;
    m_nMode2 = 0;
    m_nMode3 = 4;
    m_nMode4 = 3;
    m_nMode5 = 2;
    m_bBoolParam17 = false;
    m_eRenderAction = 0;
    m_bBoolParam7 = true;
    m_bBoolParam8 = true;
    m_eRenderMode = eRenderModeDefault;
    m_bSceneRenderingDisabled = false;
    // These four match what SetSurfaceType(0x2) leaves: only the second surface bit is on.
    m_bSurface1 = false;
    m_bSurface4 = false;
    m_bSurface2 = true;
    m_bSurface8 = false;
    m_bBoolParam13 = false;
    m_bBoolParam14 = false;
    m_bBoolParam15 = true;
    m_bBoolParam16 = false;
    m_bBoolParam21 = true;
    m_bBoolParam22 = false;
    m_bBoolParam23 = true;
    m_dwFlags = kDefaultFlags;
    m_nWord1 = -1;
    m_nWord2 = 0;
    m_nWord3 = 0;
    m_pScale = nullptr;
    m_nWord4 = 3;
    m_dParam2 = -1.0;
}

void RM::Copy(const RM* other)
{
    if (!other || other == this) {
        return;
    }
    m_nSymmLevel = other->m_nSymmLevel;
    m_bSecondarySlice = other->m_bSecondarySlice;
    m_nSliceIndex = other->m_nSliceIndex;
    m_bOrientation = other->m_bOrientation;
    m_nBoolParam1 = other->m_nBoolParam1;
    m_bIncludeChildren = other->m_bIncludeChildren;
    m_bChildrenOnly = other->m_bChildrenOnly;
    m_bMergeGlobal = other->m_bMergeGlobal;
    m_bBoolParam6 = other->m_bBoolParam6;
    m_dParam = other->m_dParam;
    m_nMode1 = other->m_nMode1;
    m_nMode3 = other->m_nMode3;
    m_nMode4 = other->m_nMode4;
    m_nMode5 = other->m_nMode5;
    m_bBoolParam17 = other->m_bBoolParam17;
    m_eRenderAction = other->m_eRenderAction;
    m_bBoolParam7 = other->m_bBoolParam7;
    m_bBoolParam8 = other->m_bBoolParam8;
    m_eRenderMode = other->m_eRenderMode;
    m_bSurface1 = other->m_bSurface1;
    m_bSurface4 = other->m_bSurface4;
    m_bSurface2 = other->m_bSurface2;
    m_bSurface8 = other->m_bSurface8;
    m_bBoolParam14 = other->m_bBoolParam14;
    m_bBoolParam15 = other->m_bBoolParam15;
    m_bBoolParam16 = other->m_bBoolParam16;
    m_bBoolParam22 = other->m_bBoolParam22;
    m_bBoolParam23 = other->m_bBoolParam23;
    m_dwFlags = other->m_dwFlags;
    m_nWord1 = other->m_nWord1;
    m_nWord2 = other->m_nWord2;
    m_range = other->m_range;
    // Only the pointer is taken over, so both modes then refer to the same scale object.
    m_pScale = other->m_pScale;
    m_nWord4 = other->m_nWord4;
    m_dParam2 = other->m_dParam2;
}

// Compares only the settings listed here, so equal modes may still differ in their flag word or
// render action. Because m_dParam has a tolerance, a == b and b == c do not prove a == c.
bool RM::operator==(const RM& other) const
{
    return m_nSymmLevel == other.m_nSymmLevel && m_bSecondarySlice == other.m_bSecondarySlice &&
           m_bOrientation == other.m_bOrientation && m_bBoolParam6 == other.m_bBoolParam6 &&
           std::fabs(m_dParam - other.m_dParam) <= kParamTolerance && m_nMode1 == other.m_nMode1 &&
           m_nMode3 == other.m_nMode3 && m_nMode4 == other.m_nMode4 && m_bBoolParam8 == other.m_bBoolParam8 &&
           m_bSurface1 == other.m_bSurface1 && m_bSurface4 == other.m_bSurface4 && m_bSurface2 == other.m_bSurface2 &&
           m_bSurface8 == other.m_bSurface8 && m_bBoolParam15 == other.m_bBoolParam15 &&
           m_bBoolParam22 == other.m_bBoolParam22 && m_bBoolParam23 == other.m_bBoolParam23;
}

// Maps a parameter to the bool that stores it, so that reading and writing share one table. The
// two integer parameters and the three flag bits have no bool to point at and give null, as does
// an unknown number.
bool* RM::ByteParam(EBoolParam param)
{
    switch (param) {
    case eBoolParamIncludeChildren:
        return &m_bIncludeChildren;
    case eBoolParamChildrenOnly:
        return &m_bChildrenOnly;
    case eBoolParamMergeGlobal:
        return &m_bMergeGlobal;
    case eBoolParam6:
        return &m_bBoolParam6;
    case eBoolParam7:
        return &m_bBoolParam7;
    case eBoolParam8:
        return &m_bBoolParam8;
    case eBoolParamSurface1:
        return &m_bSurface1;
    case eBoolParamSurface4:
        return &m_bSurface4;
    case eBoolParamSurface2:
        return &m_bSurface2;
    case eBoolParamSurface8:
        return &m_bSurface8;
    case eBoolParam13:
        return &m_bBoolParam13;
    case eBoolParam14:
        return &m_bBoolParam14;
    case eBoolParam15:
        return &m_bBoolParam15;
    case eBoolParam16:
        return &m_bBoolParam16;
    case eBoolParam17:
        return &m_bBoolParam17;
    case eBoolParam21:
        return &m_bBoolParam21;
    case eBoolParam22:
        return &m_bBoolParam22;
    case eBoolParam23:
        return &m_bBoolParam23;
    default:
        return nullptr;
    }
}

bool RM::GetBoolParam(EBoolParam param) const
{
    switch (param) {
    case eBoolParam1:
        return m_nBoolParam1 == 1;
    case eBoolParam2:
        return m_nBoolParam2 == 1;
    // Bit 7 of the flag word has the value 1 << 7 = 0x80; bits 8 and 9 have 0x100 and 0x200.
    case eBoolParamFlag80:
        return GetFlag(kFlagBit80);
    case eBoolParamFlag100:
        return GetFlag(kFlagBit100);
    case eBoolParamFlag200:
        return GetFlag(kFlagBit200);
    default:
        break;
    }
    const bool* storage = ByteParam(param);
    return storage && *storage;
}

bool RM::SetBoolParam(EBoolParam param, bool value)
{
    std::int32_t* integer = param == eBoolParam1 ? &m_nBoolParam1 : param == eBoolParam2 ? &m_nBoolParam2 : nullptr;
    if (integer) {
        const bool previous = *integer != 0;
        *integer = value ? 1 : 0;
        return previous;
    }
    bool* storage = ByteParam(param);
    // False here means that no bool was found and nothing was written; a caller cannot tell it
    // from a previous value of false.
    if (!storage) {
        return false;
    }
    const bool previous = *storage;
    *storage = value;
    return previous;
}

bool RM::GetFlag(int bit) const
{
    // TWBitArray works on a word it may change, so this const method hands it a local copy.
    std::uint32_t word = m_dwFlags;
    // The sign test comes first, since a negative bit cast to size_t would become a huge index.
    return bit >= 0 && TWBitArray(word).Get(static_cast<std::size_t>(bit));
}

bool RM::SetFlag(int bit, bool value)
{
    return bit >= 0 && TWBitArray(m_dwFlags).Set(static_cast<std::size_t>(bit), value);
}

// Replaces all four flags at once: a mask of 0x5 turns on surfaces 1 and 4 and turns off 2 and 8.
// Higher bits are ignored.
void RM::SetSurfaceType(unsigned mask)
{
    m_bSurface1 = (mask & kSurfaceBit1) != 0;
    m_bSurface2 = (mask & kSurfaceBit2) != 0;
    m_bSurface4 = (mask & kSurfaceBit4) != 0;
    m_bSurface8 = (mask & kSurfaceBit8) != 0;
}

ERenderAction RM::GetRenderAction() const
{
    return m_eRenderAction == eRenderActionTransform ? eRenderActionTransform : eRenderActionPlain;
}

// With m_nMode4 at 2 the result is true unless m_nMode5 is 2 as well. Reset leaves them at 3 and
// 2, so a fresh mode gives false.
bool RM::IsSnap2DSelectionToPoints() const
{
    return m_nMode5 != kSnapMode && m_nMode4 == kSnapMode;
}

bool RM::IsParentsSecondarySlice() const
{
    const RM* enclosing = GetState(0);
    return enclosing && enclosing->m_bSecondarySlice;
}

std::string RM::EModsModeToString(int mode)
{
    // Index 4 gives "Selection Zoom"; the range test keeps -1 or 11 from reading outside the
    // eleven names.
    return mode >= 0 && mode < static_cast<int>(kModsModeNames.size()) ? kModsModeNames[mode] : "";
}

// Only the lower end is limited: -3 becomes 0, while 50 passes through unchanged and is caught
// later by the range test in EModsModeToString.
EModsMode RM::IntToModsMode(int value)
{
    return static_cast<EModsMode>(value < 0 ? 0 : value);
}

EEditorState RM::IntToRenderModel(int value)
{
    switch (value) {
    case 1:
        return eEditorStateSelected;
    case 2:
        return eEditorStateActive;
    default:
        return eEditorStateNone;
    }
}

} // namespace svgeom
