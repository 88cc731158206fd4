#pragma once
/// `SelectionItem`, one element found near a picked point: a connector point or a line of a
/// strip, with its distance from the point.

namespace svgeom {

class Elemt;

class SelectionItem
{
public:
    SelectionItem(Elemt* element, double distance) : m_pElement(element), m_dDistance(distance) {}

    /// The element found; not owned.
    Elemt* GetElement() const { return m_pElement; }
    double GetDistance() const { return m_dDistance; }

private:
    Elemt* m_pElement;
    double m_dDistance;
};

} // namespace svgeom
