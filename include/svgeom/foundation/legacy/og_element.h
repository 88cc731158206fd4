#pragma once
/// The base of the legacy 2D and axial elements: the element flags and the selection.
#include <cstdint>

namespace svgeom::OG {

class Elemt
{
public:
    Elemt() = default;
    virtual ~Elemt() = default;
    Elemt(const Elemt&) = delete;
    Elemt& operator=(const Elemt&) = delete;

    std::uint32_t GetFlags() const { return m_dwFlags; }
    void SetFlags(std::uint32_t flags) { m_dwFlags = flags; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool on) { m_bSelected = on; }
    /// Brings what the element derives from its parts up to date; the base derives nothing.
    virtual void UpdateState() {}

private:
    std::uint32_t m_dwFlags = 0;
    bool m_bSelected = false;
};

} // namespace svgeom::OG
