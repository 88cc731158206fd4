/*
 * Fills, copies and turns around a record with two ends, each holding a list position, a side and
 * a value.
 */
#include "svgeom/surface/cells/loop_inf.h"

#include <utility>

namespace svgeom {

LoopInf::LoopInf(POSITION begin, int beginSide, POSITION end, int endSide)
    : m_posBegin(begin), m_posEnd(end), m_nBeginSide(beginSide), m_nEndSide(endSide)
{}

LoopInf::LoopInf(const LoopInf* src)
{
    Copy(src);
}

void LoopInf::Construct()
{
    *this = LoopInf();
}

void LoopInf::Copy(const LoopInf* src)
{
    // A null source leaves the record unchanged.
    if (src) {
        *this = *src;
    }
}

void LoopInf::Reverse()
{
    // All three pairs swap together, so a second call restores the record.
    std::swap(m_posBegin, m_posEnd);
    std::swap(m_nBeginValue, m_nEndValue);
    std::swap(m_nBeginSide, m_nEndSide);
}

void LoopInf::SetSides(int begin, int end)
{
    m_nBeginSide = begin;
    m_nEndSide = end;
}

} // namespace svgeom
