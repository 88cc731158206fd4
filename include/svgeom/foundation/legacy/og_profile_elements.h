#pragma once
/// The legacy elements of a lofted section's profile: points whose two coordinates are axial
/// profiles, and the lines and arcs between two of them.
#include "og_element.h"
#include "og_profile.h"

#include <cstdint>
#include <vector>

namespace svgeom::OG {

class AxiBase;

class PrElem : public Elemt
{
public:
    AxiBase* GetAxiBase() const { return m_pAxiBase; }
    /// Ties the element, and what it is made of, to an axial base (not owned).
    virtual void AttachAxiBase(AxiBase* base) { m_pAxiBase = base; }

private:
    AxiBase* m_pAxiBase = nullptr;
};

class PrPoint : public PrElem
{
public:
    static constexpr int kProfileCount = 2;

    /// The two coordinate profiles: x and y, or radius and angle.
    Profile* GetProfiles() { return m_profiles; }
    const Profile* GetProfiles() const { return m_profiles; }
    char GetRegularity() const { return m_cRegularity; }
    void SetRegularity(char regularity) { m_cRegularity = regularity; }
    /// One flag per knot: 1 regular, 0 singular.
    std::vector<std::uint8_t>& GetSingularityFlags() { return m_singularity; }
    const std::vector<std::uint8_t>& GetSingularityFlags() const { return m_singularity; }
    /// Ties the point and both its profiles to the base.
    void AttachAxiBase(AxiBase* base) override;

private:
    Profile m_profiles[kProfileCount];
    char m_cRegularity = '1';
    std::vector<std::uint8_t> m_singularity;
};

/// A straight profile line; its end points belong to the strip.
class PrLine : public PrElem
{
public:
    PrPoint* GetP() const { return m_pP; }
    PrPoint* GetQ() const { return m_pQ; }
    void SetP(PrPoint* p) { m_pP = p; }
    void SetQ(PrPoint* q) { m_pQ = q; }
    /// Ties the line and its end points to the base.
    void AttachAxiBase(AxiBase* base) override;

private:
    PrPoint* m_pP = nullptr;
    PrPoint* m_pQ = nullptr;
};

/// A profile arc: a line with a curvature function along the axis.
class PrArc : public PrLine
{
public:
    Profile& GetProfile() { return m_profile; }
    const Profile& GetProfile() const { return m_profile; }
    /// Whether the function gives the radius rather than the curvature.
    bool IsRadial() const { return m_bRadial; }
    void SetIsRadial(bool radial) { m_bRadial = radial; }
    /// Ties the arc, its end points and its function to the base.
    void AttachAxiBase(AxiBase* base) override;

private:
    Profile m_profile;
    bool m_bRadial = false;
};

} // namespace svgeom::OG
