#pragma once
/// The legacy axial profile: a named function over an axial base, kept as its data arrays (the
/// value at every knot, the kind of every piece and the parameter of every arc in piece order).
#include <string>
#include <utility>
#include <vector>

namespace svgeom::OG {

class AxiBase;

class Profile
{
public:
    /// The value types: a plain scalar or an angle.
    static constexpr int kValueScalar = 0;
    static constexpr int kValueAngle = 1;

    const std::string& GetName() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }
    int GetValueType() const { return m_nValueType; }
    void SetValueType(int type) { m_nValueType = type; }
    /// The axial base the profile is defined over; not owned.
    AxiBase* GetBase() const { return m_pBase; }
    void SetBase(AxiBase* base) { m_pBase = base; }

    void Init(std::vector<double> values, std::vector<int> kinds, std::vector<double> params);
    void GetData(std::vector<double>& values, std::vector<int>& kinds, std::vector<double>& params) const;

private:
    std::string m_strName;
    int m_nValueType = kValueScalar;
    AxiBase* m_pBase = nullptr;
    std::vector<double> m_values;
    std::vector<int> m_kinds;
    std::vector<double> m_params;
};

} // namespace svgeom::OG
