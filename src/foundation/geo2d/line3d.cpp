#include "svgeom/foundation/geo2d/line3d.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(Line3D, LineBase)

double Line3D::GetLinearLength() const
{
    SMat begin;
    SMat end;
    GetPoint(GetBegin(), begin);
    GetPoint(GetEnd(), end);
    return begin.Dist(end);
}

bool Line3D::Init(const std::vector<double>& params)
{
    Create(static_cast<int>(params.size()));
    for (std::size_t i = 0; i < params.size(); ++i) {
        SetParam(static_cast<int>(i), params[i]);
    }
    return Init();
}

bool Line3D::Init()
{
    const Table* table = GetTable();
    if (!table || table->GetCount() < 2) {
        Unsample();
        return false;
    }
    const std::vector<double> params = table->m_params;
    m_samples.assign(params.size(), SMat());
    double length = 0.0;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0 && params[i] < params[i - 1]) {
            Unsample();
            return false;
        }
        GetPoint(params[i], m_samples[i]);
        if (i > 0) {
            length += m_samples[i].Dist(m_samples[i - 1]);
        }
        SetLengthAt(static_cast<int>(i), length);
    }
    m_bSampled = true;
    return true;
}

void Line3D::GetPointAtNatRatio(double r, SMat& p) const
{
    const double t = m_bSampled ? LengthToParam(r * GetLength()) : GetBegin() + r * (GetEnd() - GetBegin());
    GetPoint(t, p);
}

void Line3D::Unsample()
{
    Reset();
    m_samples.clear();
    m_bSampled = false;
}

} // namespace svgeom
