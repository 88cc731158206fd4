#pragma once
// Sections through the staged archive as a model stores them: the object records of the
// top-level sections, then every stage in order, then the bytes read back the same way.

#include "archive_bytes.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom::test {

/// The version that files are written with.
inline constexpr UINT kWrittenVersion = kFileVersionGraphicsIndependent;

/// Sets the file version and clears the object schema of a load; restores both afterwards.
struct LoadSchema
{
    explicit LoadSchema(UINT version) : version(uGeomCurSchema2), schema(eGeomCurSchema)
    {
        uGeomCurSchema2 = version;
        eGeomCurSchema = eSchemaNone;
    }
    ~LoadSchema()
    {
        uGeomCurSchema2 = version;
        eGeomCurSchema = schema;
    }
    UINT version;
    ESchema schema;
};

/// A section type created late in a load, as sections with a mesh are.
class LateSection : public Section
{
    SVGEOM_DECLARE_SERIAL(LateSection)
public:
    using Section::Serialize;
    ESchema2 GetPersistRound() override { return eSchema2LateSections; }
    /// Its early blocks travel in stage 21.
    void Serialize(PC& pc, CArchive& ar) override
    {
        if (pc.GetStage() >= eSchema2LateSections) {
            Section::Serialize(pc, ar);
        }
    }
};

/// An item that marks itself, so that it travels in the XML form only.
class MarkedItem : public SceneItem
{
    SVGEOM_DECLARE_SERIAL(MarkedItem)
public:
    void GetContext(ObjectContext& context) override
    {
        if (context.m_eParam == ObjectContext::eParamItemMarked) {
            context.m_bAnswered = true;
            context.m_nResult = 1;
            return;
        }
        SceneItem::GetContext(context);
    }
};

/// The stages of a model archive after the object records.
inline constexpr ESchema2 kStages[] = {eSchema2ClipPlanes,     eSchema2Material,          eSchema2Textures,
                                       eSchema2Visibility,     eSchema2Shininess,         eSchema2LateSections,
                                       eSchema2UserData,       eSchema2ArchivedItems,     eSchema2AllItems,
                                       eSchema2AngularRange,   eSchema2ClipPlanesAgain,   eSchema2ViewPoints,
                                       eSchema2ViewPointsLate, eSchema2EarlyBlocksOfLate, eSchema2XML};

/// Marks the end of what `SaveTops` writes, so that a reader shows that it read no more and no less.
inline constexpr std::int32_t kEndMark = 0x454E44;

/// Writes or reads the top-level sections through every stage, then the end mark.
inline void SerializeStages(std::vector<Section*>& tops, CArchive& ar, PC& pc)
{
    for (const ESchema2 stage : kStages) {
        pc.SetStage(stage);
        for (Section* top : tops) {
            top->Serialize(pc, ar);
        }
        if (stage == eSchema2EarlyBlocksOfLate) {
            for (Section* top : tops) {
                top->SerializeSchema2_30_05_2005(ar, &pc);
            }
        }
    }
    if (ar.IsStoring()) {
        ar << kEndMark;
        return;
    }
    std::int32_t mark = 0;
    ar >> mark;
    if (mark != kEndMark) {
        throw CArchiveException(CArchiveException::badSchema, "the stages did not end where they were written");
    }
}

inline std::vector<BYTE> SaveTops(std::vector<Section*> tops)
{
    return StoreBytes([&](CArchive& ar) {
        ar.WriteCount(tops.size());
        for (Section* top : tops) {
            ar.WriteObject(top);
        }
        PC pc(kWrittenVersion, eSchema2ObjectRecord);
        SerializeStages(tops, ar, pc);
    });
}

/// The top-level sections of `bytes`, one reference each for the caller. A failure releases
/// what was read and passes the exception on.
inline std::vector<Section*> LoadTops(const std::vector<BYTE>& bytes, CPtrList* sharedPlanes = nullptr,
                                      UINT version = kWrittenVersion)
{
    LoadSchema schema(version);
    std::vector<Section*> tops;
    try {
        LoadBytes(bytes, [&](CArchive& ar) {
            const std::size_t count = ar.ReadCountBounded(2);
            for (std::size_t i = 0; i < count; ++i) {
                tops.push_back(ar.ReadOwnedObjectOf<Section>());
            }
            PC pc(version, eSchema2ObjectRecord);
            pc.m_pSharedClipPlanes = sharedPlanes;
            SerializeStages(tops, ar, pc);
        });
    } catch (...) {
        for (Section* top : tops) {
            if (top) {
                top->Release();
            }
        }
        throw;
    }
    return tops;
}

inline void ReleaseAll(std::vector<Section*>& tops)
{
    for (Section* top : tops) {
        top->Release();
    }
    tops.clear();
}

} // namespace svgeom::test
