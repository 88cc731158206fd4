#pragma once
// Small member types for the strip templates: named points joined by edges that record what the
// strip asks of them.

#include "svgeom/foundation/containers/geom_strip.h"
#include "svgeom/foundation/containers/strip_arr.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace svgeom::test {

/// Every test member is listed while it lives, so that a test can tell whether a strip destroyed
/// it and the fixture can free whatever is left at its end.
class Tracked
{
public:
    Tracked() { Live().insert(this); }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = default;
    virtual ~Tracked() { Live().erase(this); }
    static std::unordered_set<Tracked*>& Live()
    {
        static std::unordered_set<Tracked*> live;
        return live;
    }
    static bool IsLive(Tracked* member) { return Live().contains(member); }
};

/// The modification flag and the state stack that a strip drives, over the one value of
/// `Member` that `Member::State()` gives: pushed, popped back and discarded as the strip asks.
template <typename Member, typename T>
class TestStates
{
public:
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified) { m_bModified = modified; }
    void Push() { m_stack.push_back(Kept()); }
    void Pop()
    {
        if (!m_stack.empty()) {
            Kept() = m_stack.back();
            m_stack.pop_back();
        }
    }
    void Discard()
    {
        if (!m_stack.empty()) {
            m_stack.pop_back();
        }
    }
    void PopModified(bool clear = true)
    {
        if (m_bModified) {
            Pop();
        }
        if (clear) {
            m_bModified = false;
        }
    }
    void DiscardModified() { m_stack.clear(); }
    void ResetStack() { m_stack.clear(); }

    bool m_bModified = false;
    std::vector<T> m_stack;

private:
    T& Kept() { return static_cast<Member*>(this)->State(); }
};

class TestPoint : public CObject, public Tracked, public TestStates<TestPoint, double>
{
    SVGEOM_DECLARE_SERIAL(TestPoint)
public:
    TestPoint() = default;
    explicit TestPoint(char name, double value = 0.0) : m_name(name), m_value(value) {}
    TestPoint(const TestPoint& other) : CObject(other), Tracked(other), m_name(other.m_name), m_value(other.m_value) {}

    void Serialize(CArchive& ar) override;
    bool operator==(const TestPoint& other) const { return m_value == other.m_value; }
    bool Copy(const TestPoint& other, bool /*all*/)
    {
        ++copies;
        const bool changed = m_value != other.m_value;
        m_value = other.m_value;
        m_name = other.m_name;
        m_bModified = m_bModified || changed;
        return changed;
    }
    void Copy(const TestPoint& other) { Copy(other, true); }

    void SetSelected(bool selected) { m_bSelected = selected; }
    void UpdateState() { ++updates; }
    void GetRange(RangeMulti& /*range*/) { ++rangeQueries; }
    void Release() { ++releases; }
    /// The value that the state stack keeps.
    double& State() { return m_value; }

    char m_name = '?';
    double m_value = 0.0;
    bool m_bSelected = false;
    int copies = 0;
    int updates = 0;
    int releases = 0;
    int rangeQueries = 0;
};

class TestEdge : public CObject, public Tracked, public TestStates<TestEdge, int>
{
    SVGEOM_DECLARE_SERIAL(TestEdge)
public:
    TestEdge() = default;
    explicit TestEdge(ELineCreate mode)
        : m_pP(mode == eLineCreateStart || mode == eLineCreateBothEnds ? new TestPoint('n') : nullptr),
          m_pQ(mode == eLineCreateEnd || mode == eLineCreateBothEnds ? new TestPoint('n') : nullptr)
    {}
    TestEdge(TestPoint* p, TestPoint* q) : m_pP(p), m_pQ(q) {}

    void Serialize(CArchive& ar) override;
    TestPoint* GetP() const { return m_pP; }
    TestPoint* GetQ() const { return m_pQ; }
    void SetP(TestPoint* p) { m_pP = p; }
    void SetQ(TestPoint* q) { m_pQ = q; }
    void SetQRef(TestPoint* q) { m_pQ = q; }
    void Reverse() { std::swap(m_pP, m_pQ); }
    bool Init()
    {
        ++inits;
        return m_bAcceptInit;
    }
    bool IsValid() const { return m_bValid; }
    void GetPoint(double ratio, TestPoint& point) const
    {
        point.m_value = (1.0 - ratio) * m_pP->m_value + ratio * m_pQ->m_value;
    }
    /// Splits at the ratio: this edge keeps the first part, the new one runs on to the old end.
    TestEdge* BreakAt(double ratio)
    {
        if (ratio <= 0.0 || ratio >= 1.0) {
            return nullptr;
        }
        auto* middle = new TestPoint('m');
        GetPoint(ratio, *middle);
        auto* second = new TestEdge(middle, m_pQ);
        m_pQ = middle;
        return second;
    }
    TestEdge* BreakAtPoint(C2DPoint& /*point*/) { return BreakAt(0.5); }
    TestEdge* Create(ELineCreate mode) const { return new TestEdge(mode); }
    void CopyState(const TestEdge& other) { m_state = other.m_state; }
    EModsResult Modify(TestPoint& /*value*/) { return m_modifyResult; }
    EModsResult Modify(TestPoint& /*first*/, TestPoint& /*second*/) { return m_modifyResult; }
    void GetConnectorRange(TestEdge* /*next*/, RangeMulti& /*range*/) { ++rangeQueries; }
    void GetEndRange(bool /*start*/, RangeMulti& /*range*/) { ++endRangeQueries; }
    void SetSelected(bool selected) { m_bSelected = selected; }
    void UpdateState() { ++updates; }
    bool UpdateModifiedFlags() { return m_bModified; }
    bool UpdateModifiedFlags(bool /*flag*/) { return m_bModified; }
    void MakeFlat() { ++flattened; }
    /// The state that the state stack keeps.
    int& State() { return m_state; }
    void Release() { ++releases; }

    TestPoint* m_pP = nullptr;
    TestPoint* m_pQ = nullptr;
    bool m_bAcceptInit = true;
    bool m_bValid = true;
    bool m_bSelected = false;
    EModsResult m_modifyResult = eModsChanged;
    int m_state = 0;
    int inits = 0;
    int updates = 0;
    int flattened = 0;
    int releases = 0;
    int rangeQueries = 0;
    int endRangeQueries = 0;
};

/// The strip under test, with its connector list in reach.
class TestStrip : public Strip<TestEdge, TestPoint>
{
public:
    ConnectorList& Connectors() { return m_listConn; }
};

/// Points named by letters, and the strip's view of them as text.
class StripFixture
{
public:
    StripFixture() = default;
    StripFixture(const StripFixture&) = delete;
    StripFixture& operator=(const StripFixture&) = delete;
    /// Frees every test member still alive, whoever made it.
    ~StripFixture();

    TestPoint* Point(char name);
    TestEdge* Edge(char from, char to);
    /// A strip of edges through the named points, in that order; closed when `closed`, which
    /// adds the edge back to the first point.
    void Build(TestStrip& strip, const std::string& names, bool closed);

    static std::string Connectors(const TestStrip& strip);
    /// Each element as its two end names, separated by spaces: "ab bc".
    static std::string Elements(const TestStrip& strip);

private:
    std::vector<TestPoint*> m_points;
};

} // namespace svgeom::test
