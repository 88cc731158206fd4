#pragma once
// Serialisable classes shared by the archive tests.

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <memory>
#include <string>
#include <vector>

namespace svgeom::testing {

/// A node that owns its children and names a partner anywhere in the archive (a weak link, which
/// may close a cycle through an ancestor).
class TreeNode : public CObject
{
    SVGEOM_DECLARE_SERIAL(TreeNode)
public:
    void Serialize(CArchive& ar) override;

    std::int32_t value = 0;
    double weight = 0;
    std::string label;
    std::vector<std::unique_ptr<TreeNode>> children;
    TreeNode* partner = nullptr;
    UINT loadedSchema = CArchive::kNoSchema; ///< the schema that the body saw when it was read
};

/// A versionable kind of node.
class SpecialNode : public TreeNode
{
    SVGEOM_DECLARE_SERIAL(SpecialNode)
public:
    static constexpr UINT kSchema = CRuntimeClass::kVersionableSchema | 0x13;
};

/// A plain object of fixed schema that is no node.
class Leaf : public CObject
{
    SVGEOM_DECLARE_SERIAL(Leaf)
public:
    explicit Leaf(std::int32_t v = 0) : value(v) {}
    void Serialize(CArchive& ar) override;
    static constexpr UINT kSchema = 1;

    std::int32_t value;
};

/// A class that is created by name but has no archive form.
class Unstorable : public CObject
{
    SVGEOM_DECLARE_DYNCREATE(Unstorable)
};

/// The bytes that `write` puts into a storing archive.
template <typename Writer>
std::vector<BYTE> Store(Writer write, int maxDepth = CArchive::kDefaultMaxDepth)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.SetMaxDepth(maxDepth);
    write(ar);
    ar.Close();
    return file.Detach();
}

/// Reads `bytes` with `read`, which gets a loading archive.
template <typename Reader>
void Load(const std::vector<BYTE>& bytes, Reader read, std::size_t length = SIZE_MAX)
{
    CMemFile file(bytes.data(), std::min(length, bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
    ar.Close();
}

} // namespace svgeom::testing
