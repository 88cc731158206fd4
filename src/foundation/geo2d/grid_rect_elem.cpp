#include "svgeom/foundation/geo2d/grid_rect_elem.h"

#include <algorithm>

namespace svgeom {

namespace {

const std::vector<CObject*> kNoObjects;

bool Holds(const std::vector<CObject*>& list, const CObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

void GridRectElem::Add(int list, CObject* object)
{
    if (IsList(list) && !Holds(m_lists[static_cast<std::size_t>(list)], object)) {
        m_lists[static_cast<std::size_t>(list)].push_back(object);
    }
}

void GridRectElem::Remove(int list, CObject* object)
{
    if (IsList(list)) {
        std::erase(m_lists[static_cast<std::size_t>(list)], object);
    }
}

bool GridRectElem::IsEmpty(int list) const
{
    return GetList(list).empty();
}

const std::vector<CObject*>& GridRectElem::GetList(int list) const
{
    return IsList(list) ? m_lists[static_cast<std::size_t>(list)] : kNoObjects;
}

void GridRectElem::ListElements(int list, std::vector<CObject*>& out) const
{
    for (CObject* object : GetList(list)) {
        if (!Holds(out, object)) {
            out.push_back(object);
        }
    }
}

} // namespace svgeom
