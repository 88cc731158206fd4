#pragma once
// The section whose children's records are being read on this thread: the only section that a
// child's stored parent may name, and the holder of every child read meanwhile.

#include <cstddef>
#include <utility>

namespace svgeom {

class Section;

/// The least bytes of one reference in a stored array of children, which bounds the count read.
inline constexpr std::size_t kMinReferenceSize = 2;

/// The holder now; null outside the children of a record.
Section* CurrentArchiveHolder();

/// Makes a section the holder while its children are read, and restores the outer one.
class ArchiveHolderScope
{
public:
    explicit ArchiveHolderScope(Section* holder);
    ~ArchiveHolderScope();
    ArchiveHolderScope(const ArchiveHolderScope&) = delete;
    ArchiveHolderScope& operator=(const ArchiveHolderScope&) = delete;

private:
    Section* m_outer;
};

} // namespace svgeom
