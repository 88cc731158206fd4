#pragma once
/// The legacy symmetries: the base with its three flags and repeat count, the axial, mirror and
/// translation kinds, and the list an entity keeps.
#include "og_values.h"

#include <memory>
#include <vector>

namespace svgeom::OG {

class SymmetryOg
{
public:
    /// The kinds a legacy symmetry reports; 0 for the base.
    static constexpr int kKindNone = 0;
    static constexpr int kKindAxial = 1;
    static constexpr int kKindMirror = 2;
    static constexpr int kKindTranslation = 3;

    virtual ~SymmetryOg() = default;
    virtual int GetKind() const { return kKindNone; }

    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool on) { m_bVisible = on; }
    bool IsReversing() const { return m_bReversing; }
    void SetReversing(bool on) { m_bReversing = on; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool on) { m_bEnabled = on; }
    int GetRepeat() const { return m_nRepeat; }
    void SetRepeat(int repeat) { m_nRepeat = repeat; }
    bool GetIgnoreRepeat() const { return m_bIgnoreRepeat; }
    void SetIgnoreRepeat(bool on) { m_bIgnoreRepeat = on; }

private:
    bool m_bVisible = false;
    bool m_bReversing = false;
    bool m_bEnabled = true;
    int m_nRepeat = 1;
    bool m_bIgnoreRepeat = true;
};

class AxialSymmetryOg : public SymmetryOg
{
public:
    int GetKind() const override { return kKindAxial; }
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }
    Ray& GetAxis() { return m_axis; }

private:
    double m_dAngle = 0.0;
    Ray m_axis;
};

class MirrorSymmetryOg : public SymmetryOg
{
public:
    int GetKind() const override { return kKindMirror; }
    Plane& GetPlane() { return m_plane; }

private:
    Plane m_plane;
};

class TranslationSymmetryOg : public SymmetryOg
{
public:
    int GetKind() const override { return kKindTranslation; }
    Vector& GetVector() { return m_vector; }

private:
    Vector m_vector;
};

/// An ordered list that owns its symmetries.
class Symmetries
{
public:
    int GetCount() const { return static_cast<int>(m_items.size()); }
    SymmetryOg* GetAt(int index) const { return m_items[index].get(); }
    /// Adopts `symmetry`; null is ignored.
    void Add(SymmetryOg* symmetry);
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<SymmetryOg>> m_items;
};

} // namespace svgeom::OG
