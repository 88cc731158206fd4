#pragma once
/// What the legacy conversion tests of the axial classes share: a bundle over knots 0, 5 and 10,
/// and the data arrays that describe a profile.

#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/foundation/legacy/og_profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom::test {

/// The value at every knot, the kind of every piece and the curvature of every arc.
struct ProfileData
{
    std::vector<double> values;
    std::vector<int> kinds;
    std::vector<double> curvatures;

    bool operator==(const ProfileData&) const = default;
};

/// The data arrays of a profile or of a legacy profile.
template <class Profile>
ProfileData DataOf(const Profile& profile)
{
    ProfileData data;
    profile.GetData(data.values, data.kinds, data.curvatures);
    return data;
}

class LegacyAxialFixture : public ::testing::Test
{
protected:
    void SetUp() override { m_bundle.Init(0.0, 10.0, 2); }

    CBundle m_bundle;
};

} // namespace svgeom::test
