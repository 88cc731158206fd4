// The property context, the attribute stack and the standard shapes of the debug object.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <array>

namespace svgeom {

namespace {

/// The only property index of the context.
constexpr int kPropertyIndex = 0;
/// The property types that have one property each; type 0 asks for the sum over types 1 to 8.
constexpr std::array<int, 4> kTypesWithProperty = {1, 3, 5, 6};
constexpr int kAllTypes = 0;
constexpr const char* kRectangleName = "Rectangle";

int CountProperties(int type)
{
    if (type == kAllTypes) {
        return static_cast<int>(kTypesWithProperty.size());
    }
    for (const int withProperty : kTypesWithProperty) {
        if (type == withProperty) {
            return 1;
        }
    }
    return 0;
}

} // namespace

HRESULT StateGeomDbg::XSVContext::GetPropertyCount(int type, int* count)
{
    if (count) {
        *count = CountProperties(type);
    }
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::GetInt(int index, int* value)
{
    if (index != kPropertyIndex || !value) {
        return status::kBadArgument;
    }
    *value = static_cast<int>(Dbg().m_state.m_dwKey);
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::SetInt(int index, int value)
{
    if (index != kPropertyIndex) {
        return status::kBadArgument;
    }
    Dbg().m_state.m_dwKey = static_cast<DWORD>(value);
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::GetDouble(int index, double* value)
{
    if (index != kPropertyIndex || !value) {
        return status::kBadArgument;
    }
    *value = Dbg().m_state.m_dAngle;
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::SetDouble(int index, double value)
{
    if (index != kPropertyIndex) {
        return status::kBadArgument;
    }
    Dbg().m_state.m_dAngle = value;
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::GetBool(int index, short* value)
{
    if (index != kPropertyIndex || !value) {
        return status::kBadArgument;
    }
    *value = Dbg().m_state.m_bFlag ? kVariantTrue : 0;
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::SetBool(int index, short value)
{
    if (index != kPropertyIndex) {
        return status::kBadArgument;
    }
    Dbg().m_state.m_bFlag = value == kVariantTrue;
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::GetString(int index, BSTR* value)
{
    if (index != kPropertyIndex) {
        return status::kBadArgument;
    }
    if (value) {
        *value = BstrFromUtf8(Dbg().m_state.m_strName);
    }
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::SetString(int index, const char* value)
{
    if (index != kPropertyIndex) {
        return status::kBadArgument;
    }
    Dbg().m_state.m_strName = value ? value : "";
    return status::kOk;
}

HRESULT StateGeomDbg::XSVContext::GetReserved()
{
    return status::kNotImplemented;
}

HRESULT StateGeomDbg::XSVContext::SetReserved()
{
    return status::kNotImplemented;
}

HRESULT StateGeomDbg::XSVStack::Push(LONG /*what*/)
{
    Dbg().m_state.Push();
    return status::kOk;
}

HRESULT StateGeomDbg::XSVStack::Pop(LONG /*what*/)
{
    Dbg().m_state.Pop();
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::Cylinder(double r0, double r1, double h)
{
    Dbg().DumpShape(Model::XStdShape::CreateCylinder(r0, r1, h), "Cylinder");
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::Disk(double r0, double r1)
{
    Dbg().DumpShape(Model::XStdShape::CreateDisk(r0, r1), "Disk");
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::Sphere(double radius)
{
    Dbg().DumpShape(Model::XStdShape::CreateSphere(radius), "Sphere");
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::Box(double a, double b, double c, int /*unused*/)
{
    Dbg().DumpShape(Model::XStdShape::CreateBox(a, b, c), "Box");
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::SetResolution(int resolution)
{
    if (resolution < 1) {
        return status::kBadArgument;
    }
    Dbg().m_state.m_nResolution = resolution;
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::GetResolution(int* resolution)
{
    if (resolution) {
        *resolution = Dbg().m_state.m_nResolution;
    }
    return status::kOk;
}

HRESULT StateGeomDbg::XDrawUtil::Rectangle(double width, double height, int outline)
{
    StateGeomDbg& dbg = Dbg();
    if (!outline) {
        dbg.DumpRectangle(width, height);
        return status::kOk;
    }
    IDraw& draw = dbg.m_xDraw;
    draw.Begin(eDrawLineLoop);
    draw.Vertex(0, 0, 0);
    draw.Vertex(width, 0, 0);
    draw.Vertex(width, height, 0);
    draw.Vertex(0, height, 0);
    return draw.End();
}

void StateGeomDbg::DumpShape(Section* section, const char* defaultName)
{
    if (!section) {
        return;
    }
    section->SetName(!m_state.m_strName.empty() ? m_state.m_strName : CString(defaultName));
    section->SetFrame(m_state.m_matrix);
    section->SetResolution(m_state.m_nResolution);
    DumpDrawn(section);
}

void StateGeomDbg::DumpRectangle(double width, double height)
{
    auto* section = new MeshSection();
    Mesh& mesh = *section->GetMeshPtr();
    const std::array<SMat, 4> corners = {SMat(0, 0, 0), SMat(width, 0, 0), SMat(width, height, 0), SMat(0, height, 0)};
    std::array<Vertex*, 4> v{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        v[i] = mesh.CreateTempVertex();
        v[i]->SetPoint(corners[i]);
        mesh.AddVertex(v[i]);
    }
    mesh.AddTriangle(v[0], v[1], v[2]);
    mesh.AddTriangle(v[0], v[2], v[3]);
    SMat normal;
    normal.CrossProdNormalized(corners[1] - corners[0], corners[2] - corners[0]);
    for (Vertex* corner : v) {
        corner->AddNormal(normal);
    }
    mesh.SetModified();
    section->SetFrame(m_state.m_matrix);
    section->SetName(!m_state.m_strName.empty() ? m_state.m_strName : CString(kRectangleName));
    // Not keyed by its address, which the next rectangle may reuse (see `DumpDrawn`).
    Dump(0, section, /*dumpNow=*/true, /*transient=*/false);
    section->Release();
}

} // namespace svgeom
