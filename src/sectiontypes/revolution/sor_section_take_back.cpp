// A refused edit of a surface of revolution goes back to the profile's saved states, when the
// host saved any before the edit, and the section is meshed again as it was.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_strings.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

namespace {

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
    }
}

void CSectSOR::NoteRejectedEdit()
{
    theState.PushError(LoadLibraryString(kIdsRejectedModifications), /*warning=*/false, /*clear=*/false);
}

} // namespace svgeom
