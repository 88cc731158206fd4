// The revolution strip from and into the legacy surface-of-revolution geometry.

#include "svgeom/foundation/legacy/og_revolution.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

namespace svgeom {

// Builds a strip from a legacy surface of revolution by copying its profile and angular range
// before Create runs, and writes the profile or the range back into legacy objects on request.
SORStrip::SORStrip(OG::Geometry* geometry)
{
    const auto* legacy = dynamic_cast<const OG::SORGeometry*>(geometry);
    // A null pointer or a geometry of another kind ends here, with nothing copied and Create not
    // called.
    if (!legacy) {
        return;
    }
    m_profile.Copy(legacy->GetLineStrip());
    const OG::RangeS1& range = legacy->GetRange();
    m_range.Set(range.begin, range.end);
    m_range.SetExternal((range.flags & OG::RangeS1::kFlagExternal) != 0);
    Create();
}

void SORStrip::CopyToOg(OG::MLineStrip* og) const
{
    if (og) {
        m_profile.CopyTo(*og);
    }
}

void SORStrip::CopyToOg(OG::RangeS1* og) const
{
    if (og) {
        og->begin = m_range.GetA();
        og->end = m_range.GetB();
    }
}

} // namespace svgeom
