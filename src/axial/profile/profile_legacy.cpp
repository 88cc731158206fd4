/*
 * Carries the name and value type of a legacy profile into this one, and writes name, value type,
 * base and piece data back the other way.
 */
#include "svgeom/axial/profile/profile.h"
#include "svgeom/foundation/legacy/og_profile.h"

// Conversions of an axial profile from and into the legacy profile.

namespace svgeom {

namespace {

EScalarType ValueTypeFromOg(int type)
{
    // Any legacy type other than the angle reads as eScalarR1.
    return type == OG::Profile::kValueAngle ? eScalarS1 : eScalarR1;
}

int ValueTypeToOg(EScalarType type)
{
    return type == eScalarS1 ? OG::Profile::kValueAngle : OG::Profile::kValueScalar;
}

} // namespace

CProfile::CProfile(const OG::Profile& legacy) : CProfile()
{
    *this = legacy;
}

CProfile& CProfile::operator=(const OG::Profile& legacy)
{
    SetName(legacy.GetName());
    SetValueType(ValueTypeFromOg(legacy.GetValueType()));
    return *this;
}

void CProfile::CopyToOg(OG::Profile* legacy, OG::AxiBase* base) const
{
    // A null target is accepted and nothing is written.
    if (!legacy) {
        return;
    }
    legacy->SetName(GetName());
    legacy->SetValueType(ValueTypeToOg(GetValueType()));
    legacy->SetBase(base);
    CArray<double> values;
    CArray<int> kinds;
    CArray<double> curvatures;
    GetData(values, kinds, curvatures);
    // The three arrays are local copies filled by GetData, so they can be moved into the legacy
    // profile without touching this one.
    legacy->Init(std::move(values), std::move(kinds), std::move(curvatures));
}

} // namespace svgeom
