// A refused edit of a surface of revolution goes back to the profile's saved states, when the
// host saved any before the edit, and the section is meshed again as it was.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_strings.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <cmath>

namespace svgeom {

namespace {

constexpr const char* kFaultUnbuildable = "The profile of a surface of revolution cannot be built from its points";

/// Restores the last saved state of every line and point of the profile that holds one; whether
/// any did.
bool PopSavedStates(MLineStrip& profile)
{
    bool popped = false;
    auto pop = [&popped](Elemt* element) {
        if (element && element->GetStackCount() > 0) {
            element->Pop();
            popped = true;
        }
    };
    for (int i = 0; i < profile.GetConnectorCount(); ++i) {
        pop(profile.GetConnector(i));
    }
    for (POSITION pos = profile.GetHeadPosition(); pos;) {
        pop(profile.GetNext(pos));
    }
    return popped;
}

/// Whether every point of the profile has finite coordinates.
bool AllPointsFinite(const MLineStrip& profile)
{
    for (int i = 0; i < profile.GetConnectorCount(); ++i) {
        const auto* point = profile.GetConnector(i);
        if (point && !(std::isfinite(point->X()) && std::isfinite(point->Y()))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CSectSOR::TakeBackEdit()
{
    MLineStrip& profile = GetMLineStrip();
    if (!PopSavedStates(profile)) {
        return false;
    }
    ClearException();
    if (!BuildKeepingFailure([&] {
            profile.Init();
            CheckProfile();
            profile.SetModifiedFlag(true);
            UpdateMetricAttrib(nullptr);
            CheckSolidClosed();
        })) {
        DiscardMesh();
        return false;
    }
    return true;
}

void CSectSOR::RejectUnbuildableEdit()
{
    NoteRejectedEdit();
    if (PopSavedStates(GetMLineStrip())) {
        GetMLineStrip().Init();
        return;
    }
    if (AllPointsFinite(GetMLineStrip())) {
        return; // the mesh was not touched by the edit
    }
    // Nothing to go back to, and a point that is no number: the mesh already holds NaN, so the
    // section keeps the failure and no mesh.
    KeepFailure(GeometryException(GeometryException::eInvalidGeometry, kFaultUnbuildable, "CSectSOR", "Update"));
    DiscardMesh();
}

void CSectSOR::NoteRejectedEdit()
{
    theState.PushError(LoadLibraryString(kIdsRejectedModifications), /*warning=*/false, /*clear=*/false);
}

} // namespace svgeom
