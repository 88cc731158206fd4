#include "strip_fixture.h"

namespace svgeom::test {

SVGEOM_IMPLEMENT_SERIAL(TestPoint, CObject, 1)
SVGEOM_IMPLEMENT_SERIAL(TestEdge, CObject, 1)

void TestPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_value;
    } else {
        ar >> m_name >> m_value;
    }
}

void TestEdge::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_pP << m_pQ;
    } else {
        ar >> m_pP >> m_pQ;
    }
}

StripFixture::~StripFixture()
{
    const std::unordered_set<Tracked*> live = Tracked::Live();
    for (Tracked* member : live) {
        delete member;
    }
}

TestPoint* StripFixture::Point(char name)
{
    for (TestPoint* point : m_points) {
        if (Tracked::IsLive(point) && point->m_name == name) {
            return point;
        }
    }
    m_points.push_back(new TestPoint(name, static_cast<double>(name - 'a')));
    return m_points.back();
}

TestEdge* StripFixture::Edge(char from, char to)
{
    return new TestEdge(Point(from), Point(to));
}

void StripFixture::Build(TestStrip& strip, const std::string& names, bool closed)
{
    const std::size_t count = closed ? names.size() : names.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        strip.AddTail(Edge(names[i], names[(i + 1) % names.size()]));
    }
    for (char name : names) {
        strip.Connectors().AddTail(Point(name));
    }
}

std::string StripFixture::Connectors(const TestStrip& strip)
{
    std::string names;
    for (int i = 0; i < strip.GetConnectorCount(); ++i) {
        names += strip.GetConnector(i)->m_name;
    }
    return names;
}

std::string StripFixture::Elements(const TestStrip& strip)
{
    std::string names;
    for (POSITION pos = strip.GetHeadPosition(); pos != nullptr;) {
        const TestEdge* edge = strip.GetNext(pos);
        if (!names.empty()) {
            names += ' ';
        }
        names += edge->GetP() == nullptr ? '-' : edge->GetP()->m_name;
        names += edge->GetQ() == nullptr ? '-' : edge->GetQ()->m_name;
    }
    return names;
}

} // namespace svgeom::test

namespace svgeom {
// Every member of the templates must compile against the member contract.
template class StripBase<test::TestEdge, test::TestPoint>;
template class Strip<test::TestEdge, test::TestPoint>;
template class GeomStrip<test::TestEdge, test::TestPoint>;
} // namespace svgeom

namespace svgeom {
template class StripArr<test::TestEdge, test::TestPoint>;
} // namespace svgeom
