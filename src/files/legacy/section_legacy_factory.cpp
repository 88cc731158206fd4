/*
 * Makes a section from a legacy entity by looking up its geometry type name in a table of
 * functions. Most rows construct a section class directly, while the boundary-representation row
 * sends a request to another module. A null result means that no section could be had, and the
 * caller must check for it.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <string_view>

namespace svgeom {

namespace {

/// The class name under which the boundary-representation module makes its sections.
constexpr const char* kBRepClassName = "SOC";

// Wraps a constructor in a plain function, since a table row can hold a function pointer but not a
// constructor.
template <class T>
Section* MakeFromLegacy(OG::Entity& legacy)
{
    return new T(legacy);
}

/// A section of the boundary-representation module for a legacy entity; null when none answers.
Section* MakeBRepFromLegacy(OG::Entity& legacy)
{
    QC request(&DMID_SV_OCC);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpCreateBRepSection;
    request.m_eObjectType = QC::eQcObjAny;
    request.m_bFlag[0] = false;
    // The argument slots take pointers to non-const data, hence the cast.
    request.m_pArg[0] = const_cast<char*>(kBRepClassName);
    request.m_pArg[1] = &legacy;
    request.m_uGuard = qc_guard::kBRepSection;
    // The guard value travels twice, in its own field and in the first integer argument.
    request.m_nArg[0] = static_cast<std::int32_t>(qc_guard::kBRepSection);
    // The result is read only when the request was executed, and it can still be null then.
    return dynaModuleGeom.Execute(request) ? static_cast<Section*>(request.m_pResult) : nullptr;
}

struct LegacyFactoryRow
{
    std::string_view geometryType;
    Section* (*make)(OG::Entity&);
};

constexpr LegacyFactoryRow kLegacyFactory[] = {
    {"Mesh", MakeFromLegacy<MeshSection>},
    {"PointArray", MakeFromLegacy<PointArraySection>},
    {"SegmentStrip", MakeFromLegacy<SegmentStripSection>},
    {"3DS", MakeFromLegacy<C3DSection>},
    {"SOR", MakeFromLegacy<CSectSOR>},
    {"Pipe", MakeFromLegacy<PipeSection>},
    {"BRep", MakeBRepFromLegacy},
};

} // namespace

Section* Section::CreateSection(OG::Entity& legacy)
{
    const std::string kind = legacy.GetGeometryType();
    for (const LegacyFactoryRow& row : kLegacyFactory) {
        // The comparison is exact and respects case: "Mesh" finds the first row, "mesh" finds none
        // and gives null.
        if (kind == row.geometryType) {
            return row.make(legacy);
        }
    }
    return nullptr;
}

} // namespace svgeom
