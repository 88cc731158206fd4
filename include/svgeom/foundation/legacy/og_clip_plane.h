/*
 * Keeps the settings of clip planes as plain values and groups six of them in one fixed array.
 * Setters only store what they are given; no clipping or drawing happens here. An entity owns at
 * most one such array and drops it through `DeleteClipArray`, so plane pointers taken from it must
 * not be kept past that call.
 */
#pragma once
/// The legacy clip plane and the six planes of a legacy entity.
#include "og_values.h"

#include <array>

namespace svgeom::OG {

class ClipPlane
{
public:
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool on) { m_bEnabled = on; }
    bool IsShown() const { return m_bShown; }
    void Show(bool on) { m_bShown = on; }
    bool GetClipChildren() const { return m_bClipChildren; }
    void SetClipChildren(bool on) { m_bClipChildren = on; }
    bool IsGlobal() const { return m_bGlobal; }
    void SetGlobal(bool on) { m_bGlobal = on; }
    bool PositiveSide() const { return m_bPositiveSide; }
    void SetPositiveSide(bool on) { m_bPositiveSide = on; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    const Plane& GetPlane() const { return m_plane; }
    void SetPlane(const Plane& plane) { m_plane = plane; }
    /// Records the highest modification level reported since construction.
    void SetModified(int level) { m_nModified = level > m_nModified ? level : m_nModified; }
    int GetModified() const { return m_nModified; }

private:
    int m_nNumber = 0;
    bool m_bEnabled = false;
    bool m_bShown = false;
    bool m_bClipChildren = true;
    bool m_bGlobal = false;
    bool m_bPositiveSide = true;
    Color m_color;
    Plane m_plane;
    // Starts below zero so that a first report of level 0 is kept. Reporting 2 and then 1 leaves
    // 2, since `SetModified` never lowers the value.
    int m_nModified = -1;
};

class ClipPlaneArray
{
public:
    static constexpr int kPlaneCount = 6;

    ClipPlaneArray();
    /// Plane `index`, null outside 0 to 5.
    ClipPlane* GetPlane(int index);
    const ClipPlane* GetPlane(int index) const;

private:
    std::array<ClipPlane, kPlaneCount> m_planes;
};

} // namespace svgeom::OG
