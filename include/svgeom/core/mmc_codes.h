#pragma once
/// The codes that a modification record carries: what kind of change happened, how much derived
/// state it invalidates, which part of the model it concerns, which aspect of the mesh to rebuild,
/// the command words and the words and flags that go with them. Other modules of the suite use
/// further values; every word is carried unchanged, so a receiver tests only the values it knows.

#include <cstdint>

namespace svgeom {

/// The kind of change (`MMC::m_eAttrSet`).
enum EAttributeSet : std::int32_t
{
    eAttrSetAxialFunction = 3,   ///< an axial function changed at `m_dValue`
    eAttrSetProfileGeometry = 5, ///< the geometry of a profile point or element changed
    eAttrSetFrame = 6,           ///< the frame of a section or scene item changed
    eAttrSetTexture = 7,         ///< a texture or its mapping changed
    eAttrSetArcFunction = 8,     ///< the arc function of an arc patch changed
    eAttrSetCellSet = 9,         ///< a set of cells is modified
    eAttrSetCurrentSection = 10, ///< the model makes its current section current again
    eAttrSetAppearance = 12,     ///< an appearance change reported to a section
    eAttrSetMesh = 14,           ///< a mesh changed, in geometry or topology
    eAttrSetRawUserData = 15,    ///< the model's raw user data goes
    eAttrSetCellRange = 16,      ///< reset a range of cells
    eAttrSetModelStructure = 17, ///< the model's structure changed
    eAttrSetFromCommand = 19,    ///< built from an inter-module command record
    eAttrSetGeneral = 21,        ///< the default; with pass 1 the initialisation after a load or merge
};

/// How much derived state a change invalidates (`MMC::m_eValidLevel`); larger levels keep more.
enum EValidLevel : std::int32_t
{
    eValidLevelNone = 0,     ///< nothing beyond what the attribute set says
    eValidLevelReinit = 1,   ///< the state that an initialisation rebuilds
    eValidLevelEdit = 2,     ///< a mesh edit, or a frame that was set
    eValidLevelMove = 3,     ///< a movement of a section: move, rotate, set origin
    eValidLevelKeepsBox = 4, ///< from this level on a mesh keeps its bounding box
};

/// The part of the model that a change concerns (`MMC::m_eModelElem`).
enum EModelElem : std::int32_t
{
    eModelElemNone = 0,
    eModelElemSection = 1,         ///< a section of the model
    eModelElemFreeCell = 10,       ///< a free cell (cap) of a lofted section
    eModelElemProfilePoint = 13,   ///< a profile point
    eModelElemProfileElement = 14, ///< a profile element, line or arc
    eModelElemSelf = 16,           ///< the object itself: its frame or its mesh
    eModelElemCellSet = 17,        ///< a set of cells
};

/// The aspect of the mesh update that receivers run (`MMC::m_eAspect`).
enum EAspect : std::int32_t
{
    eAspectVertices = 0,  ///< vertex positions only; the first colour row of a model's elements
    eAspectAlternate = 1, ///< the second colour row of a model's elements
    eAspectMesh = 2,      ///< the mesh with its triangles; the default
};

/// The element kind words (`MMC::m_eElemKind`, `MMC::m_eElemKind2`).
enum EElemKind : std::int32_t
{
    eElemKindAxialPosition = 4, ///< a change at the axial position `m_dValue`
    eElemKindFreeCell = 6,      ///< a free cell; in the second word, a notice of the model's structure
    eElemKindMesh = 8,          ///< the record's mesh is to be attached to a cell's texture
    /// In the second word of a texture record: the record's object becomes a profile line's
    /// texture view.
    eElemKindTextureView = 8,
    eElemKindNone = 12,
};

/// Command words (`MMC::m_eCommand`).
enum EMmcCommand : std::int32_t
{
    eMmcCommandNone = 0,
    eMmcCommandClassChanged = 3,    ///< a profile element changed its class
    eMmcCommandRemove = 4,          ///< a section removed from the model; with a texture set, a texture released
    eMmcCommandCut = 10,            ///< cut the section at the element `m_pObject`
    eMmcCommandMakeValidPoint = 13, ///< make the lines at the profile point `m_pElem` realisable
    eMmcCommandMakeValidLine = 14,  ///< make the profile line `m_pElem` realisable
};

/// Notification codes (`MMC::m_nCode`) with which the model tells its clients.
enum EMmcNotifyCode : std::int32_t
{
    eMmcNotifyNone = 0,
    eMmcNotifyStructure = 2,     ///< the model's structure changed
    eMmcNotifyFileOperation = 4, ///< a model file operation is about to run
};

/// The scope word (`MMC::m_nScope`).
enum EMmcScope : std::int32_t
{
    eMmcScopeNotice = 0,     ///< a notice of a changed class (command 3)
    eMmcScopeAtPosition = 1, ///< a lofted section searches its modified cell range at `m_dValue`
    eMmcScopeDefault = 2,    ///< the same search only for the element kind `eElemKindAxialPosition`
};

/// Bits of the side word (`MMC::m_nSides`).
inline constexpr std::uint32_t kMmcSideFirst = 0x10;    ///< the first side: side 0 of a quad cell
inline constexpr std::uint32_t kMmcSideOpposite = 0x20; ///< the opposite side: side 2 of a quad cell
/// The whole side word that makes a surface arc pass the modified flag to its own arc geometry.
inline constexpr std::uint32_t kMmcSidesArcGeometry = 8;

/// In `m_nCode` of a record of `eAttrSetCellRange`: the cells `m_nFirst` to `m_nLast` are reset,
/// not all of them.
inline constexpr std::int32_t kMmcCellRangeMarker = 1282;
/// In `m_nArg` of a record given to `Section::Reset`: reset the whole subtree.
inline constexpr std::intptr_t kMmcResetSubtree = 88;
/// In `m_nPass`: the initialisation after a model was loaded or merged.
inline constexpr std::int16_t kMmcPassInit = 1;
/// In `m_nFirst` and `m_nLast`: no cell.
inline constexpr std::int32_t kMmcNoCell = -1;

} // namespace svgeom
