// The immediate-mode drawing interface: primitives recorded as sections of the current stream.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <algorithm>

namespace svgeom {

namespace {

/// The shares of the current colour in a recorded face's ambient and diffuse colours.
constexpr float kFaceAmbientShare = 0.3F;
constexpr float kFaceDiffuseShare = 0.7F;
constexpr const char* kTrianglesName = "Triangles";
constexpr const char* kQuadsName = "Quads";
constexpr int kPointsPerLine = 2;

void SetShareOfColor(MaterialBase& material, MaterialBase::EMaterComp component, const GLColor& color, float share)
{
    material.Set(component, share * color.R(), share * color.G(), share * color.B());
}

} // namespace

HRESULT StateGeomDbg::XDraw::Begin(int mode)
{
    Dbg().m_state.m_nMode = mode;
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::End()
{
    return Dbg().EndPrimitive();
}

HRESULT StateGeomDbg::XDraw::Vertex(double x, double y, double z)
{
    Dbg().m_state.m_vertices.emplace_back(x, y, z);
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::Normal(double, double, double)
{
    return status::kNotImplemented;
}

HRESULT StateGeomDbg::XDraw::Color(double r, double g, double b, double a)
{
    Dbg().m_state.m_color =
        GLColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::LineWidth(LONG width)
{
    Dbg().m_state.m_fLineWidth = static_cast<float>(width);
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::PointSize(LONG size)
{
    Dbg().m_state.m_fPointSize = static_cast<float>(size);
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::PushAttrib()
{
    Dbg().m_state.Push();
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::PopAttrib()
{
    Dbg().m_state.Pop();
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::PushMatrix()
{
    Dbg().m_state.m_matrix.Push();
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::PopMatrix()
{
    Dbg().m_state.m_matrix.Pop();
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::Translate(double x, double y, double z)
{
    Dbg().m_state.m_matrix.Translate(x, y, z);
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::Rotate(double angle, double x, double y, double z)
{
    Dbg().m_state.m_matrix.RotateLoc(angle, SMat(x, y, z));
    return status::kOk;
}

HRESULT StateGeomDbg::XDraw::LoadIdentity()
{
    Dbg().m_state.m_matrix.Reset();
    return status::kOk;
}

HRESULT StateGeomDbg::EndPrimitive()
{
    HRESULT result = status::kOk;
    switch (m_state.m_nMode) {
    case eDrawPoints:
        RecordPoints();
        break;
    case eDrawLines:
        RecordLines();
        break;
    case eDrawLineLoop:
    case eDrawLineStrip:
        DumpStrip(m_state.m_vertices, 0, -1, /*asObject=*/true, m_state.m_nMode == eDrawLineLoop);
        break;
    case eDrawTriangles:
    case eDrawQuads:
        result = RecordFaces();
        break;
    default:
        break;
    }
    // A refused primitive is closed as well, so that its vertices do not spill into the next one.
    m_state.m_vertices.clear();
    m_state.m_nMode = eDrawNone;
    m_state.ClearPending();
    return result;
}

void StateGeomDbg::RecordPoints()
{
    const GLColor& color = m_state.m_color;
    auto* section = new PointArraySection();
    const int count = static_cast<int>(m_state.m_vertices.size());
    section->SetArraySize(count);
    section->SetColorPerVtx(true);
    for (int i = 0; i < count; ++i) {
        section->SetPoint(i, m_state.m_vertices[static_cast<std::size_t>(i)]);
        section->SetPointColor(i, color.R(), color.G(), color.B());
    }
    section->SetPointSize(static_cast<int>(m_state.m_fPointSize));
    section->SetFrameFlag(/*on=*/false, /*skip=*/false);
    section->SetFrame(m_state.m_matrix);
    if (!m_state.m_strName.empty()) {
        section->SetName(m_state.m_strName);
    }
    DumpDrawn(section);
}

void StateGeomDbg::RecordLines()
{
    const std::vector<SMat>& vertices = m_state.m_vertices;
    const int count = static_cast<int>(vertices.size());
    if (!m_state.m_dwKey) {
        for (int first = 0; first < count; first += kPointsPerLine) {
            DumpStrip(vertices, first, kPointsPerLine, /*asObject=*/true, /*closed=*/false);
        }
        return;
    }
    // Under a pending key the pairs are one section, so that no pair replaces the one before.
    auto* section = new SegmentStripSection();
    for (int first = 0; first < count; first += kPointsPerLine) {
        VertexStrip strip;
        for (int i = first; i < std::min(first + kPointsPerLine, count); ++i) {
            strip.AddPoint(vertices[static_cast<std::size_t>(i)]);
        }
        section->Add(&strip);
        strip.ClearAll();
    }
    const GLColor& color = m_state.m_color;
    section->SetPointColor(0, color.R(), color.G(), color.B());
    section->SetFrame(m_state.m_matrix);
    if (!m_state.m_strName.empty()) {
        section->SetName(m_state.m_strName);
    }
    DumpDrawn(section);
}

HRESULT StateGeomDbg::RecordFaces()
{
    const bool quads = m_state.m_nMode == eDrawQuads;
    auto* section = new MeshSection();
    QC upgrade(&DMID_GEOMEX);
    upgrade.m_bFlag[0] = true;
    ObjectEx* extension = dynaModuleGeom.UpgradeObject(section, upgrade);
    // The section adopts the extension object and lets it go with itself.
    section->SetExLayer(extension);
    QC draw(&DMID_GEOMEX);
    draw.m_eKind = eQcDraw;
    draw.m_pObject = section->GetMesh();
    draw.m_pArg[0] = &m_state.m_vertices;
    draw.m_dValue[0] = m_state.m_dAngle;
    draw.m_bFlag[0] = quads;
    if (!extension || !extension->Execute(draw)) {
        section->Release();
        return status::kUnexpected;
    }
    section->SetFrame(m_state.m_matrix);
    section->SetName(!m_state.m_strName.empty() ? m_state.m_strName : CString(quads ? kQuadsName : kTrianglesName));
    if (MaterialBase* material = section->GetMaterial()) {
        SetShareOfColor(*material, MaterialBase::eAmbient, m_state.m_color, kFaceAmbientShare);
        SetShareOfColor(*material, MaterialBase::eDiffuse, m_state.m_color, kFaceDiffuseShare);
    }
    DumpDrawn(section);
    return status::kOk;
}

void StateGeomDbg::DumpDrawn(Section* section)
{
    // A drawn section goes with its drawing, so its address names nothing: without a pending key
    // every drawn object is a section of its own, and a later one at the same address replaces none.
    Dump(m_state.m_dwKey, section, /*dumpNow=*/false, /*transient=*/false);
    section->Release();
}

void StateGeomDbg::DumpStrip(const std::vector<SMat>& points, int start, int count, bool asObject, bool closed)
{
    const int size = static_cast<int>(points.size());
    if (start < 0) {
        start = 0;
        count = size;
    }
    const int end = count < 0 ? size : std::min(size, start + count);
    VertexStrip strip;
    for (int i = start; i < end; ++i) {
        strip.AddPoint(points[static_cast<std::size_t>(i)]);
    }
    if (closed && strip.GetConnectorCount() > 1) {
        strip.CloseLoop(/*reverseFirst=*/false);
        strip.SetClosed(eTriTrue);
    }
    PointArraySection* section = strip.CreateDump(/*bPointer=*/false, /*bPolyline=*/true, nullptr);
    strip.ClearAll();
    const GLColor& color = m_state.m_color;
    section->SetPointColor(0, color.R(), color.G(), color.B());
    section->SetFrame(m_state.m_matrix);
    if (asObject && !m_state.m_strName.empty()) {
        section->SetName(m_state.m_strName);
    }
    // Without a pending key every strip is a section of its own.
    const DumpKey key = asObject ? m_state.m_dwKey : 0;
    Dump(key, section, /*dumpNow=*/false, /*transient=*/false);
    section->Release();
}

} // namespace svgeom
