/*
 * Sends pointer lists and arrays through a binary archive in memory and checks what comes back.
 * Store and Load wrap the archive around a memory file, so each test only supplies the serialising
 * call. The tests cover object identity and null entries, input of the wrong class or with too
 * large a count, and arrays that hold spare elements. Loaded objects are new allocations, which
 * the tests destroy through the loaded container.
 */
#include "svgeom/foundation/containers/ptr_list_base.h"
#include "svgeom/foundation/containers/z_ptr_array.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace svgeom {
namespace {

/// A stored element with a name and the spare-array protocol.
class Knot : public CObject
{
    SVGEOM_DECLARE_SERIAL(Knot)
public:
    explicit Knot(char n = '?') : name(n) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << name;
        } else {
            ar >> name;
        }
    }
    // Puts a recycled element back to its initial state; the '?' it sets is how the spare test
    // recognises one.
    void Construct() { name = '?'; }
    int GetStorageSizeUpperEstim() const { return 1; }
    static std::size_t GetStorageClassSize(const CObject*) { return 0; }
    char name;
};
SVGEOM_IMPLEMENT_SERIAL(Knot, CObject, 1)

/// Another stored class, which a list of knots must refuse.
class Stranger : public CObject
{
    SVGEOM_DECLARE_SERIAL(Stranger)
};
SVGEOM_IMPLEMENT_SERIAL(Stranger, CObject, 1)

std::vector<BYTE> Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The inner scope ends the closed archive before the file gives up its bytes.
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

void Load(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
}

TEST(ListArchive, SharedAndNullElementsComeBack)
{
    // These elements live on the stack, so the stored list must not be cleared with Clear, which
    // deletes its elements.
    Knot a('a');
    Knot b('b');
    TWPtrListBase<Knot> list;
    list.AddTail(&a);
    list.AddTail(nullptr);
    list.AddTail(&b);
    list.AddTail(&a);
    const auto bytes = Store([&](CArchive& ar) { list.Serialize(ar); });

    TWPtrListBase<Knot> loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetCount(), 4);
    Knot* first = loaded.GetAtIndex(0);
    EXPECT_EQ(first->name, 'a');
    EXPECT_EQ(loaded.GetAtIndex(1), nullptr);
    EXPECT_EQ(loaded.GetAtIndex(2)->name, 'b');
    EXPECT_EQ(loaded.GetAtIndex(3), first) << "an object listed twice is read once";
    // Head and tail point to one object. Dropping the tail node first keeps Clear from deleting
    // that object twice.
    loaded.Remove(loaded.GetTailPosition(), nullptr);
    loaded.Clear();
}

TEST(ListArchive, WrongClassesAndCountsBeyondTheInputRaise)
{
    Stranger stranger;
    CObList strangers;
    strangers.AddTail(&stranger);
    const auto wrong = Store([&](CArchive& ar) { strangers.Serialize(ar); });
    TWPtrListBase<Knot> list;
    // The same bytes are given to the list and to the array below; both must raise and stay empty.
    Load(wrong, [&](CArchive& ar) { EXPECT_THROW(list.Serialize(ar), CArchiveException); });
    EXPECT_TRUE(list.IsEmpty());
    CZPtrArray<Knot> knots;
    Load(wrong, [&](CArchive& ar) { EXPECT_THROW(knots.Serialize(ar), CArchiveException); });
    EXPECT_EQ(knots.GetSize(), 0);

    // The archive holds a count of 1000 and no elements, so reading has to fail partway and not
    // return a short list.
    const auto cut = Store([](CArchive& ar) { ar.WriteCount(1000); });
    Load(cut, [&](CArchive& ar) { EXPECT_THROW(list.Serialize(ar), CArchiveException); });
    CZPtrArray<Knot> array;
    Load(cut, [&](CArchive& ar) { EXPECT_THROW(array.Serialize(ar), CArchiveException); });
    EXPECT_TRUE(array.IsValid());
}

TEST(ListArchive, ValidArrayStoresItsSparesAndLoadsThemValid)
{
    CZPtrArray<Knot> array;
    array.AddNew()->name = 'x';
    array.AddNew()->name = 'y';
    array.AddNew()->name = 'z';
    // Reset turns all three knots into spares, and AddNew takes the first one back, renamed to
    // '?'. The array now has one valid element and two spares.
    array.Reset();
    array.AddNew();
    const auto bytes = Store([&](CArchive& ar) { array.Serialize(ar); });

    CZPtrArray<Knot> loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    // The source had one valid element, but all three slots were stored, and each counts as valid
    // after loading.
    EXPECT_EQ(loaded.GetValidCount(), 3);
    ASSERT_EQ(loaded.GetSize(), 3);
    EXPECT_EQ(loaded.GetAt(0)->name, '?') << "the re-initialised knot";
    EXPECT_EQ(loaded.GetAt(2)->name, 'z');
    loaded.Clear();
    // The loop runs to GetSize and not to the valid count, so the two spares are deleted too.
    // RemoveAll then drops the dangling pointers.
    for (int i = 0; i < array.GetSize(); ++i) {
        delete array.GetAt(i);
    }
    array.RemoveAll();
}

} // namespace
} // namespace svgeom
