// XMLWriter: the element factory. One row per tag says what the tag makes, whether the file must be
// new enough for it, and who makes it: this library, or a module asked over the command bus.
// A section kind joins the XML form by adding its row to `kFactoryRows`.

#include "svgeom/sections/persistence/xml_writer.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <array>

namespace svgeom {

namespace {

/// What an element makes.
enum class EElementKind
{
    Section,
    SceneItem,
};

/// Whether a tag makes its object only in a file of `XMLWriter::kDocumentVersion` or newer.
enum class EVersionRule
{
    Any,
    Current,
};

using MakeObject = SceneItem* (*)(std::string_view tag);

struct FactoryRow
{
    std::string_view tag;
    EElementKind kind;
    EVersionRule version;
    MakeObject make;
};

template <typename T>
SceneItem* MakeOwn(std::string_view /*tag*/)
{
    return new T;
}

/// A created object of another module, which answers it in the first pointer argument.
SceneItem* AskForCreated(const GUID& module, QC::EObjecType type)
{
    QC request(&module);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = type;
    return dynaModuleGeom.Execute(request) ? static_cast<SceneItem*>(request.m_pArg[0]) : nullptr;
}

SceneItem* MakeGraphicsSection(std::string_view /*tag*/)
{
    return AskForCreated(DMID_GRAPHICS, QC::eQcObjGraphicsSection);
}

SceneItem* MakeLabel(std::string_view /*tag*/)
{
    return AskForCreated(DMID_VIEWSV, QC::eQcObjLabel);
}

SceneItem* MakeViewItem(std::string_view /*tag*/)
{
    return AskForCreated(DMID_VIEWSV, QC::eQcObjMeasurementLabel);
}

/// A section of the boundary-representation module for its class name, answered in the result.
SceneItem* MakeBRepSection(std::string_view tag)
{
    const CString className(tag);
    QC request(&DMID_SV_OCC);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpCreateBRepSection;
    request.m_eObjectType = QC::eQcObjAny;
    request.m_bFlag[0] = false;
    request.m_pArg[0] = const_cast<char*>(className.c_str());
    // The module accepts the request by its guard, carried in the first integer as well.
    request.m_uGuard = qc_guard::kBRepSection;
    request.m_nArg[0] = static_cast<std::int32_t>(qc_guard::kBRepSection);
    return dynaModuleGeom.Execute(request) ? static_cast<SceneItem*>(request.m_pResult) : nullptr;
}

constexpr auto kFactoryRows = std::to_array<FactoryRow>({
    {"S3D", EElementKind::Section, EVersionRule::Current, MakeOwn<C3DSection>},
    {"SOR", EElementKind::Section, EVersionRule::Current, MakeOwn<CSectSOR>},
    {"SSS", EElementKind::Section, EVersionRule::Current, MakeOwn<SegmentStripSection>},
    {"PAS", EElementKind::Section, EVersionRule::Current, MakeOwn<PointArraySection>},
    {"SM", EElementKind::Section, EVersionRule::Current, MakeOwn<MeshSection>},
    {"LS", EElementKind::Section, EVersionRule::Current, MakeOwn<LineSection>},
    {"LbS", EElementKind::Section, EVersionRule::Any, MakeGraphicsSection},
    {"SOC", EElementKind::Section, EVersionRule::Current, MakeBRepSection},
    {"BTS", EElementKind::Section, EVersionRule::Current, MakeBRepSection},
    {"BCS", EElementKind::Section, EVersionRule::Current, MakeBRepSection},
    {"L3", EElementKind::SceneItem, EVersionRule::Current, MakeLabel},
    {"L3M", EElementKind::SceneItem, EVersionRule::Any, MakeViewItem},
});

/// The view item tag whose items the view module completes after reading.
constexpr std::string_view kViewItemTag = "L3M";

SceneItem* CreateFromTable(const PC& pc, std::string_view tag, EElementKind kind)
{
    for (const FactoryRow& row : kFactoryRows) {
        if (row.tag != tag || row.kind != kind) {
            continue;
        }
        if (row.version == EVersionRule::Current && !pc.HasVersion(XMLWriter::kDocumentVersion)) {
            return nullptr;
        }
        return row.make(tag);
    }
    return nullptr;
}

} // namespace

Section* XMLWriter::CreateSection(PC& pc, std::string_view tag)
{
    if (!m_pModel) {
        return nullptr;
    }
    SceneItem* made = CreateFromTable(pc, tag, EElementKind::Section);
    auto* section = dynamic_cast<Section*>(made);
    if (made && !section) {
        made->Release();
    }
    return section;
}

SceneItem* XMLWriter::CreateSceneItem(PC& pc, std::string_view tag)
{
    return m_pModel ? CreateFromTable(pc, tag, EElementKind::SceneItem) : nullptr;
}

void XMLWriter::PersistViewItem(SceneItem* item, PCEx& /*pc*/, std::string_view tag)
{
    if (!m_pModel || !item || tag != kViewItemTag) {
        return;
    }
    QC request(&DMID_VIEWSV);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpReadLabel;
    request.m_eObjectType = QC::eQcObjMeasurementLabel;
    request.m_pObject = item;
    request.m_pArg[0] = m_pModel;
    dynaModuleGeom.Execute(request);
}

} // namespace svgeom
