// The members of the module object that make or reach objects of the scene, the sections and the
// debug channel.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/math/frustum.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <algorithm>
#include <cstring>

namespace svgeom {

namespace {

constexpr std::int32_t kSegmentStripSection = QC::eQcObjSegmentStripSection;
constexpr std::int32_t kPointArraySection = QC::eQcObjPointArraySection;

} // namespace

void DynaModuleC::TellModelItIsMain(Model* model, bool main)
{
    model->SetMainModel(main);
}

// Serves as the fallback for model creation: a result already in the record means that someone has
// answered, and it is left alone. The new model is handed over through m_pResult.
bool DynaModuleC::CreateUnansweredModel(QC& record)
{
    if (record.m_eKind != eQcCreateObject || record.m_eObjectType != QC::eQcObjModel || record.m_pResult) {
        return false;
    }
    record.m_pResult = new Model;
    return true;
}

// The subject must point to a Frustum, since it is dereferenced without a test.
bool DynaModuleC::DumpFrustum(QC& record)
{
    theState.GetDbg().DumpFrustum(*static_cast<const Frustum*>(record.m_pObject), record.m_bFlag[0]);
    return true;
}

// Copies the name into the sender's buffer in m_pResult, whose size in bytes is the first integer.
bool DynaModuleC::AnswerDebugStreamName(QC& record)
{
    const CString name = theState.GetDbg().GetCurStreamName();
    const std::size_t capacity = static_cast<std::size_t>(record.m_nArg[0]);
    // One byte is kept for the terminator: with a capacity of 8, a name of 12 characters is cut to
    // 7 and the zero goes to index 7.
    const std::size_t length = std::min(name.size(), capacity - 1);
    char* buffer = static_cast<char*>(record.m_pResult);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return true;
}

HRESULT DynaModuleC::AnswerByDebugObject(QC& record)
{
    return theState.QueryDbgInterface(*record.m_pInterfaceID, &record.m_pResult);
}

// Makes the section first and then asks it for the interface. The requested kind is read from the
// first integer.
HRESULT DynaModuleC::CreateSectionInterface(QC& record)
{
    // Any other requested kind has no section to give.
    const bool known = record.m_nArg[0] == kSegmentStripSection || record.m_nArg[0] == kPointArraySection;
    if (!known) {
        return status::kNoInterface;
    }
    PointArraySection* section =
        record.m_nArg[0] == kSegmentStripSection ? new SegmentStripSection() : new PointArraySection();
    // The pointer is converted to SceneItem before it loses its type, so a reader must cast it
    // back to SceneItem and not to the section class. It is stored ahead of the query, so the
    // sender has the section even when the result is an error.
    record.m_pArg[0] = static_cast<SceneItem*>(section);
    return record.m_pInterfaceID ? section->QueryInterface(*record.m_pInterfaceID, &record.m_pResult)
                                 : status::kBadArgument;
}

} // namespace svgeom
