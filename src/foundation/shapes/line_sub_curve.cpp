/*
 * Presents a stretch of another line as a line of its own, with a parameter that starts again at
 * 0. Queries add the start of the range to t and pass it on to the whole line. The piece holds one
 * reference on that line, which SetWhole and the destructor give back.
 */
#include "svgeom/foundation/shapes/line_sub_curve.h"

#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

namespace {

constexpr const char* kXmlMin = "Min";
constexpr const char* kXmlMax = "Max";

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(LineSubCurve, Line)

LineSubCurve::LineSubCurve(const Line& whole, const RangeR1& range) : m_pWhole(whole.Replicate()), m_range(range) {}

LineSubCurve::LineSubCurve(const LineSubCurve& other)
    : Line(other), m_pWhole(other.m_pWhole ? other.m_pWhole->Replicate() : nullptr), m_range(other.m_range)
{}

LineSubCurve::~LineSubCurve()
{
    SetWhole(nullptr);
}

// Takes over the caller's reference without adding one, and releases the line held before.
void LineSubCurve::SetWhole(Line* whole)
{
    if (m_pWhole) {
        m_pWhole->Release();
    }
    m_pWhole = whole;
    SetModified(true);
}

int LineSubCurve::GetGeomType() const
{
    return m_pWhole ? m_pWhole->GetGeomType() : eGeomAnalytic;
}

bool LineSubCurve::Copy(const Line& src)
{
    const auto* other = dynamic_cast<const LineSubCurve*>(&src);
    if (!other) {
        return false;
    }
    // The replica is made before SetWhole releases the old line, so copying an object onto itself
    // works too.
    SetWhole(other->m_pWhole ? other->m_pWhole->Replicate() : nullptr);
    m_range = other->m_range;
    return true;
}

bool LineSubCurve::Init()
{
    return m_pWhole && m_pWhole->Init();
}

double LineSubCurve::GetLength() const
{
    return m_pWhole ? m_range.GetLength() : 0.0;
}

void LineSubCurve::GetPoint(double t, SMat& point) const
{
    // Without a whole line the output is left as it was.
    if (m_pWhole) {
        m_pWhole->GetPoint(m_range.GetMin() + t, point);
    }
}

void LineSubCurve::GetTangent(double t, Lineal& tangent) const
{
    if (m_pWhole) {
        m_pWhole->GetTangent(m_range.GetMin() + t, tangent);
    }
}

int LineSubCurve::GetSamplingArray(double step, std::vector<double>& parameters) const
{
    parameters.clear();
    std::vector<double> whole;
    if (IsEmpty() || m_pWhole->GetSamplingArray(step, whole) == 0) {
        return 0;
    }
    const double start = m_range.GetMin();
    const double length = GetLength();
    parameters.push_back(0.0);
    for (const double t : whole) {
        // Keeps the samples of the whole line that fall inside the piece, so its corners survive;
        // those closer than kMinLength to an end would nearly duplicate it. Samples 0, 2.5, 5, 7.5
        // and 10 with the range 2 to 6 give 0, 0.5, 3 and 4.
        if (t - start > kMinLength && t - start < length - kMinLength) {
            parameters.push_back(t - start);
        }
    }
    parameters.push_back(length);
    return static_cast<int>(parameters.size());
}

void LineSubCurve::PersistXMLBody(PCExBase& pc)
{
    double min = m_range.GetMin();
    double max = m_range.GetMax();
    pc.PersistDouble(kXmlMin, min);
    pc.PersistDouble(kXmlMax, max);
    if (pc.IsStoring()) {
        if (m_pWhole) {
            // The whole line is written as a nested element after the two limits, and loading
            // reads in the same order.
            m_pWhole->PersistXML(pc);
        }
        return;
    }
    m_range.Set(min, max);
    // The loaded line arrives with the reference of its creation, which SetWhole takes over; null
    // leaves the piece without a whole.
    SetWhole(LoadLineXML(pc));
}

} // namespace svgeom
