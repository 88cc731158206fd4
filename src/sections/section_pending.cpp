#include "svgeom/foundation/base/ranges_r1.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Members of the section whose work is still to be written. Each does nothing or answers an empty
// result until its concern lands.

void Section::Serialize(CArchive& /*ar*/)
{
    // TODO(Section): the object record of the section.
}

void Section::Serialize(PC& /*pc*/, CArchive& /*ar*/)
{
    // TODO(Section): the staged blocks of the section (`SerializeBase`).
}

void Section::PersistXML(PCEx& /*pc*/)
{
    // TODO(Section): the element "S" of the section.
}

void Section::PersistMaterialXML(PCEx& /*pc*/)
{
    // TODO(Section): the material's XML element.
}

std::size_t Section::GetStorageSizeUpperEstim()
{
    // TODO(Section): the estimate of the section's object record.
    return 0;
}

void Section::Export(ExportContext* /*context*/)
{
    // TODO(Section): the export of the section, its symmetric instances, children and items.
}

void Section::DrawFinal(void* /*dc*/, RM* /*render*/)
{
    // TODO(Section): the end of the export context's transform bracket.
}

RangeR1 Section::GetPrizmIntersectionRangeSlow(Rectangle3D& /*rect*/)
{
    // TODO(Section): the exact range along the rectangle's normal.
    return RangeR1();
}

bool Section::GetLocDims(Box& box)
{
    // TODO(Section): the symmetric instances added to the local box.
    return box.IsValid(false);
}

void Section::GetDimensions(Box& /*box*/)
{
    // TODO(Section): the global box of the section, its descendants and located items.
}

void Section::GetOrientedBoundingBox(BoxEx& /*box*/)
{
    // TODO(Section): the section frame with the box of `GetDimsEx`.
}

void Section::Copy(OG::ModelItem* /*legacy*/)
{
    // TODO(OG::ModelItem): the section's state from a legacy model item.
}

void Section::CopyTo(OG::Entity* /*legacy*/)
{
    // TODO(OG::Entity): the section's state into a legacy entity.
}

void Section::StoreDims(const Box& box)
{
    m_boxStored = box;
    m_boxStored.SetModified(false);
}

void Section::GetStoredDims(Box& box) const
{
    box = m_boxStored;
}

void Section::GetDims(Box& box)
{
    // TODO(Section): recompute the stored dimensions while the section is not initialised.
    box = m_boxStored;
}

double Section::GetSize()
{
    // TODO(Section): the largest dimension of the local bounding box, brought up to date first.
    return m_boxStored.GetMaxDimension();
}

void Section::GetLocation(SMat& point)
{
    if (!m_boxStored.IsValid(false)) {
        point = m_frame.GetOrigin();
        return;
    }
    point = m_boxStored.GetCenter();
    m_frame.ToGlobal(point);
}

OG::Entity* Section::CloneOG()
{
    return nullptr;
}

} // namespace svgeom
