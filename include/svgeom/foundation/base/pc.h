#pragma once
/// The stage context of a staged archive. A model is saved and loaded in passes (stages); every
/// staged `Serialize(PC&, CArchive&)` receives the context and writes or reads only the blocks of
/// the current stage, reading a block only when the file's version is new enough to hold it.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class CPtrList;
class SVObject;

/// The stages of a model archive, in the order in which they are written.
enum ESchema2 : std::int32_t
{
    eSchema2ObjectRecord = 0,   ///< the object records themselves
    eSchema2ClipPlanes = 5,     ///< clip planes and symmetries
    eSchema2Material = 6,       ///< material view and extension block, constraint
    eSchema2Textures = 7,       ///< textures of profile elements and caps
    eSchema2Visibility = 10,    ///< the hidden word
    eSchema2Shininess = 11,     ///< material shininess
    eSchema2LateSections = 12,  ///< sections created late (mesh and point data) with their positions
    eSchema2UserData = 13,      ///< user data and layer
    eSchema2ArchivedItems = 14, ///< the items that sections keep in the archive
    eSchema2AllItems = 16,      ///< every item
    eSchema2AngularRange = 17,  ///< angular ranges of revolution strips
    eSchema2ClipPlanesAgain = 18,
    eSchema2ViewPoints = 19,
    eSchema2ViewPointsLate = 20,
    eSchema2EarlyBlocksOfLate = 21, ///< the early-stage blocks of sections created late
    eSchema2XML = 22,               ///< the XML form of the model
};

/// The first file version whose blocks read the same with or without the graphics module that
/// wrote them. From it on, the textures stage holds the textures of revolution profiles and caps as
/// object records (older files hold there what the graphics module wrote), and a lofted section's
/// flat cap writes its material's extension block in a frame of its own, a count of bytes with the
/// block, whether or not it has a material (older files hold the block only when the writer's cap
/// had a material).
constexpr UINT kFileVersionGraphicsIndependent = 24;

class PC
{
public:
    /// Direction of the XML form.
    enum EDirection : std::int32_t
    {
        eDirectionNone = -1,
        eDirectionReading = 0,
        eDirectionWriting = 1,
    };
    static constexpr std::int32_t kNoPosition = -1;

    /// A context of stage 0, for object records.
    PC() = default;
    PC(UINT fileVersion, ESchema2 stage) : m_uFileVersion(fileVersion), m_eStage(stage) {}
    PC(const PC&) = default;
    PC& operator=(const PC&) = default;
    virtual ~PC() = default;

    ESchema2 GetStage() const { return m_eStage; }
    void SetStage(ESchema2 stage) { m_eStage = stage; }
    UINT GetFileVersion() const { return m_uFileVersion; }
    /// True when a file of this version holds a block introduced with `version`.
    bool HasVersion(UINT version) const { return m_uFileVersion >= version; }

    /// Takes over the external-file path and the answer object of another context.
    void CopyExInfo(const PC& other);

    UINT m_uFileVersion = 0;
    ESchema2 m_eStage = eSchema2ObjectRecord;
    CPtrList* m_pSharedClipPlanes = nullptr; ///< collected while loading; not owned; may be absent
    EDirection m_eDirection = eDirectionNone;
    std::int32_t m_nPendingPosition = kNoPosition; ///< a child's place among its siblings
    SVObject* m_pViewAdaptor = nullptr;            ///< handed to materials; not owned
    CString m_strExternPath;                       ///< the external file of another module's geometry
    void* m_pAnswerObject = nullptr;               ///< what the boundary-representation module left; not owned
    std::int32_t m_nSectionIndex = kNoPosition;    ///< the section being written in the XML stage
};

} // namespace svgeom
