/*
 * Registers the test classes under their archive names and schemas, and gives the nodes and the
 * leaf their bodies, whose fields must be read in the order in which they are written.
 */
#include "archive_nodes.h"

namespace svgeom::testing {

SVGEOM_IMPLEMENT_SERIAL(TreeNode, CObject, 3)
SVGEOM_IMPLEMENT_SERIAL(SpecialNode, TreeNode, SpecialNode::kSchema)
SVGEOM_IMPLEMENT_SERIAL(Leaf, CObject, Leaf::kSchema)
SVGEOM_IMPLEMENT_DYNCREATE(Unstorable, CObject)

void TreeNode::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << value << weight << label;
        ar.WriteCount(children.size());
        for (const auto& child : children) {
            ar << child.get();
        }
        ar << partner;
        return;
    }
    // Has to come before the children are read: the schema can be taken once per object, and each
    // child brings its own.
    loadedSchema = ar.GetObjectSchema();
    ar >> value >> weight >> label;
    // A child takes at least one tag of a WORD, so a count that the remaining bytes cannot hold is
    // refused before the loop.
    const std::size_t count = ar.ReadCountBounded(sizeof(WORD));
    for (std::size_t i = 0; i < count; ++i) {
        children.emplace_back(ar.ReadOwnedObjectOf<TreeNode>());
    }
    ar >> partner;
}

void Leaf::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << value;
    } else {
        ar >> value;
    }
}

} // namespace svgeom::testing
