/*
 * Keeps an eye frame with the size of its view volume and converts both from and to a box. The
 * volume is centred on the frame in x and y and extends from it towards negative z. Three ratios
 * remember how the source box lay around zero, so that `CopyTo` can shift the frame to match.
 * Archiving runs in stages, with one stage for an older box form and a later one for sizes and
 * ratios.
 */
#include "svgeom/model/items/view_point.h"

#include "svgeom/core/geom_schema.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/volume.h"

namespace svgeom {

/// Versionable, generation 19.
SVGEOM_IMPLEMENT_SERIAL(ViewPoint, SceneItemOriented, CRuntimeClass::kVersionableSchema | 0x13)

namespace {

/// The stages of the model archive that `SerialiseStandalone` runs, in order.
constexpr ESchema2 kStandaloneStages[] = {eSchema2Visibility, eSchema2UserData, eSchema2ViewPoints,
                                          eSchema2ViewPointsLate};

} // namespace

ViewPoint::ViewPoint() = default;

ViewPoint::ViewPoint(BoxEx* box)
{
    if (box) {
        Copy(*box);
    }
}

ViewPoint::~ViewPoint()
{
    m_nRefCount = 0;
}

// The outputs are written unchecked, so all three pointers must be valid.
void ViewPoint::GetViewVolumeDimensions(double* width, double* height, double* depth) const
{
    *width = m_adSize[0];
    *height = m_adSize[1];
    *depth = m_adSize[2];
}

// The depth keeps its value; only the volume's width and height change.
void ViewPoint::SetViewVolumeDimensions(double width, double height)
{
    m_adSize[0] = width;
    m_adSize[1] = height;
}

// Sizes 4, 2 and 10 give x from -2 to 2, y from -1 to 1 and z from -10 to 0, in the coordinates of
// the frame.
void ViewPoint::GetBox(Box& box) const
{
    box.SetRange(0, -0.5 * m_adSize[0], 0.5 * m_adSize[0]);
    box.SetRange(1, -0.5 * m_adSize[1], 0.5 * m_adSize[1]);
    box.SetRange(2, -m_adSize[2], 0.0);
}

// Takes over frame and size but leaves the ratios alone; the overload for a box sets those first.
void ViewPoint::Copy(const Volume& volume)
{
    SetFrame(volume.m_frame);
    m_adSize = volume.m_adSize;
}

void ViewPoint::Copy(BoxEx& box)
{
    for (int i = 0; i < 3; ++i) {
        m_adRatio[i] = box.GetRange(i).GetRatio(0.0);
    }
    Copy(box.GetVolume());
}

void ViewPoint::CopyTo(BoxEx& box) const
{
    box.SetFrame(GetFrame());
    // The ranges must be filled before the shift is computed, because each component is read from
    // them.
    GetBox(box);
    // `GetBox` centres x and y but ends z at zero. The shift is therefore measured from the
    // middle, 0.5, on the first two axes and from the maximum on the third.
    const SMat shift(box.GetRange(0).GetDiff(m_adRatio[0], 0.5), box.GetRange(1).GetDiff(m_adRatio[1], 0.5),
                     box.GetRange(2).GetPoint(m_adRatio[2]) - box.GetRange(2).GetMax());
    box.TranslateFrame(shift);
}

void ViewPoint::Serialize(CArchive& ar)
{
    // A model that holds only view points learns its object schema here.
    if (ar.IsLoading()) {
        geomUpdateCurSchema(ar);
    }
    SceneItemOriented::SerializeSchema19(ar);
}

void ViewPoint::GetContext(ObjectContext& context)
{
    if (context.SettlesFindByType(eObjTypeViewPoint, this)) {
        return;
    }
    SceneItemOriented::GetContext(context);
}

void ViewPoint::SerializeSchema19(PC& pc, CArchive& ar)
{
    switch (pc.GetStage()) {
    case eSchema2ViewPoints:
        // Only files of exactly this version hold a box at this stage; for others, and when
        // storing, nothing is read or written.
        if (ar.IsLoading() && uGeomCurSchema2 == kBoxFileVersion) {
            BoxEx box;
            // `Box::Serialize` is called on the base part alone, so the frame is put in first;
            // otherwise `Copy` would replace the view point's frame with that of a new box.
            box.SetFrame(GetFrame());
            box.Box::Serialize(ar);
            Copy(box);
        }
        break;
    case eSchema2ViewPointsLate:
        // All sizes come before all ratios in the archive, for storing and loading alike, so
        // neither the loops nor their order can change without breaking existing files.
        for (double& size : m_adSize) {
            ar.IsStoring() ? ar << size : ar >> size;
        }
        for (double& ratio : m_adRatio) {
            ar.IsStoring() ? ar << ratio : ar >> ratio;
        }
        break;
    default:
        SceneItem::SerializeSchema19(pc, ar);
        break;
    }
}

// Archives a view point outside the model's own run through the stages by playing the stages
// itself, after the common part.
void ViewPoint::SerialiseStandalone(PC& pc, CArchive& ar)
{
    SerializeSchema19_Ex(ar, true);
    // The stage belongs to the caller's `pc`, so it is remembered and put back once the loop has
    // changed it.
    const ESchema2 stage = pc.GetStage();
    for (const ESchema2 step : kStandaloneStages) {
        pc.SetStage(step);
        SerializeSchema19(pc, ar);
    }
    pc.SetStage(stage);
}

HRESULT ViewPoint::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The base item answers first, so the parts below serve only ids that it declines.
    if (SceneItemOriented::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    IUnknown* part = nullptr;
    if (iid == I3DObject::kIid || iid == IUnknown::kIid) {
        part = &m_x3DObject;
    } else if (iid == ILookAt::kIid) {
        part = &m_xLookAt;
    } else if (iid == IFrame::kIid) {
        part = static_cast<IFrame*>(&m_xFrame);
    } else if (iid == IFrame2::kIid) {
        part = &m_xFrame2;
    } else if (iid == ISection2::kIid) {
        part = &m_xSection2;
    }
    if (part) {
        *out = part;
        // The parts are members of the view point, so the reference is added on the view point
        // itself.
        AddRef();
        return status::kOk;
    }
    *out = nullptr; // the object-pointer id was answered by the item
    return status::kNoInterface;
}

} // namespace svgeom
