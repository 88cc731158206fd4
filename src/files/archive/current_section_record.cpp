// Reading the record of a model's current section.

#include "current_section_record.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// A section that nothing holds but the reference that its record gave.
bool IsHeldByNobody(const Section& section)
{
    return !section.GetModel() && !section.GetParent() && section.GetRefCount() == 1;
}

} // namespace

Section* ReadCurrentSectionRecord(CArchive& ar, const Model& model)
{
    Section* current = ar.ReadObjectOf<Section>();
    if (!current || model.FindSection(current, true) >= 0) {
        return current;
    }
    if (IsHeldByNobody(*current)) {
        current->Release();
    }
    throw CArchiveException(CArchiveException::badIndex, "The current section is not in the model");
}

} // namespace svgeom
