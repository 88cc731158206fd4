// A seeded random run of additions, joins, detachments, replacements, removals and merges against
// a plain tree that says where every section must be. A host keeps references to some sections
// beyond the life of the models; the sanitizers see that nothing leaks or is used after release.

#include "model_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace svgeom::test {
namespace {

/// The plain tree: ids in the order in which the model must list them.
struct Node
{
    // The id is also the section's name, which lets Check compare the model's list with this tree.
    int id;
    std::vector<Node> children;
};
using Forest = std::vector<Node>;

// Points into a live vector, so it is valid only until that vector, or one above it, is changed.
struct Place
{
    Forest* siblings;
    std::size_t index;
};

std::optional<Place> Locate(Forest& forest, int id)
{
    // Searches depth first, each node before its children, and gives nothing when the id is
    // absent.
    for (std::size_t i = 0; i < forest.size(); ++i) {
        if (forest[i].id == id) {
            return Place{&forest, i};
        }
        if (auto inner = Locate(forest[i].children, id)) {
            return inner;
        }
    }
    return std::nullopt;
}

void Flatten(const Forest& forest, std::vector<int>& out)
{
    for (const Node& node : forest) {
        // A parent comes directly before its children, the same order in which the model's flat
        // list is expected.
        out.push_back(node.id);
        Flatten(node.children, out);
    }
}

bool Contains(const Node& node, int id)
{
    // A node counts as part of its own subtree, which keeps Join from choosing the moved section
    // itself as the target.
    if (node.id == id) {
        return true;
    }
    for (const Node& child : node.children) {
        if (Contains(child, id)) {
            return true;
        }
    }
    return false;
}

// Makes each edit twice, on the model and on the plain tree, and compares the two after every
// step. Sections are found through their ids, so an operation must update m_tree exactly as the
// model is expected to change.
class RandomRun
{
public:
    explicit RandomRun(unsigned seed) : m_random(seed) {}

    void Step()
    {
        // "add" is listed twice among the seven entries, so it is drawn two times in seven and the
        // model does not run empty too soon.
        const std::pair<const char*, std::function<void()>> operations[] = {
            {"add", [this] { Add(); }},       {"add", [this] { Add(); }},         {"join", [this] { Join(); }},
            {"detach", [this] { Detach(); }}, {"replace", [this] { Replace(); }}, {"remove", [this] { Remove(); }},
            {"merge", [this] { Merge(); }},
        };
        const auto& [name, operation] = operations[Pick(std::size(operations))];
        SCOPED_TRACE(name);
        operation();
        Check();
    }

    /// The host lets go of what it held only after the model went.
    void EndModel() { m_model.reset(); }

private:
    // The count must be at least 1: with 0 the subtraction would wrap round to the largest value
    // and the index would lie outside any list.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }
    bool Chance() { return Pick(2) == 0; }

    Section* Make()
    {
        const int id = ++m_nextId;
        Section* section = Named(std::to_string(id).c_str());
        // Ids start at 1, so a section never gets the hash 0 that stands for no hash.
        section->SetHash(static_cast<DWORD>(id));
        // Entries stay after a section is removed, and their pointers may then be stale. Only ids
        // still present in m_tree may be looked up.
        m_byId[id] = section;
        // About one section in four gets a host reference that lasts beyond the model.
        if (Pick(4) == 0) {
            m_host.push_back(std::make_unique<HostRef>(section));
        }
        return section;
    }

    std::vector<int> FlatIds() const
    {
        std::vector<int> ids;
        Flatten(m_tree, ids);
        return ids;
    }

    /// Runs `change` and expects at least one notification of the structure.
    template <typename Change>
    void Notified(Change change)
    {
        const std::size_t before = m_listener.heard.size();
        change();
        EXPECT_GT(m_listener.heard.size(), before);
    }

    void Add()
    {
        Section* section = Make();
        Notified([&] { m_model->AddSection(section, -1, Chance()); });
        m_tree.push_back({m_nextId, {}});
    }

    void Join()
    {
        // A section cannot go below itself, so a second top-level tree is needed to offer a
        // target.
        if (m_tree.size() < 2) {
            return;
        }
        // A copy and not a reference, because the node is erased from the tree before it is
        // inserted again.
        const Node item = m_tree[Pick(m_tree.size())];
        std::vector<int> targets;
        for (int id : FlatIds()) {
            if (!Contains(item, id)) {
                targets.push_back(id);
            }
        }
        const int target = targets[Pick(targets.size())];
        m_model->SetCurSection(m_byId[target]);
        Notified([&] { m_model->JoinToCur(m_byId[item.id], false); });
        auto from = Locate(m_tree, item.id);
        from->siblings->erase(from->siblings->begin() + static_cast<std::ptrdiff_t>(from->index));
        // The target is located only after the erasure, since indexes may have shifted. With the
        // top level [1, 2], moving 1 into 2 leaves 2 at index 0 instead of 1.
        auto to = Locate(m_tree, target);
        (*to->siblings)[to->index].children.push_back(item);
    }

    void Detach()
    {
        std::vector<int> nested;
        for (int id : FlatIds()) {
            if (m_byId[id]->GetParent()) {
                nested.push_back(id);
            }
        }
        if (nested.empty()) {
            return;
        }
        const int id = nested[Pick(nested.size())];
        m_model->Detach(m_byId[id]);
        auto from = Locate(m_tree, id);
        // Copied before the erasure, so that the whole subtree moves to the end of the top level
        // with its children.
        const Node node = (*from->siblings)[from->index];
        from->siblings->erase(from->siblings->begin() + static_cast<std::ptrdiff_t>(from->index));
        m_tree.push_back(node);
    }

    void Replace()
    {
        if (m_tree.empty()) {
            return;
        }
        const std::size_t index = Pick(m_tree.size());
        Section* replacement = Make();
        Notified([&] { m_model->ReplaceSection(m_byId[m_tree[index].id], replacement, Chance()); });
        // Make has just set m_nextId to the replacement's id. The old section's children go with
        // it, so the new node starts without any.
        m_tree[index] = {m_nextId, {}};
    }

    void Remove()
    {
        const std::vector<int> ids = FlatIds();
        if (ids.empty()) {
            return;
        }
        const int id = ids[Pick(ids.size())];
        Notified([&] { m_model->DeleteSection(m_byId[id], Chance(), true, false); });
        auto place = Locate(m_tree, id);
        // Erasing the node drops its subtree as well, which is what the model is expected to have
        // done with the nested sections.
        place->siblings->erase(place->siblings->begin() + static_cast<std::ptrdiff_t>(place->index));
    }

    /// Another model's sections come in: one that carries the hash of a top-level section takes
    /// its place, the others are appended. The other model goes at once and keeps nothing.
    void Merge()
    {
        Model other;
        std::vector<std::pair<int, DWORD>> incoming;
        for (std::size_t k = 0, count = 1 + Pick(3); k < count; ++k) {
            Section* section = Make();
            if (!m_tree.empty() && Chance()) {
                // Borrowing the hash of a top-level section is what makes a match happen;
                // otherwise the new id serves as a hash that no other section has been given.
                section->SetHash(static_cast<DWORD>(m_byId[m_tree[Pick(m_tree.size())].id]->GetHash()));
            }
            other.AddSection(section, -1, false);
            incoming.emplace_back(m_nextId, section->GetHash());
        }
        // The hashes of the top-level sections, read while they all still live.
        std::vector<DWORD> topHashes;
        // Has to happen before the merge, which may destroy the sections it replaces; reading
        // their hashes afterwards would touch freed memory.
        for (const Node& node : m_tree) {
            topHashes.push_back(m_byId[node.id]->GetHash());
        }
        m_model->Merge(&other, false);
        for (const auto& [id, hash] : incoming) {
            // Positions in topHashes equal those in m_tree. With tree [4, 6] and hashes [4, 6], an
            // incoming 9 with hash 6 takes index 1 and an incoming 10 with hash 10 is appended,
            // giving [4, 9, 10]. A replacement has the hash of its slot, so only an appended
            // section adds an entry.
            const auto match = std::find(topHashes.begin(), topHashes.end(), hash);
            if (match != topHashes.end()) {
                m_tree[static_cast<std::size_t>(match - topHashes.begin())] = {id, {}};
            } else {
                m_tree.push_back({id, {}});
                topHashes.push_back(hash);
            }
        }
    }

    void Check()
    {
        CPtrArray flat;
        m_model->ListSectionsFlat(&flat);
        std::vector<int> listed;
        for (int i = 0; i < flat.GetSize(); ++i) {
            listed.push_back(std::stoi(static_cast<Section*>(flat.GetAt(i))->GetNameString()));
        }
        // A fatal assertion leaves only this function, so the loop in the test has to ask for
        // failures itself.
        ASSERT_EQ(listed, FlatIds());
        ASSERT_EQ(m_model->GetSectCount(false), static_cast<int>(m_tree.size()));
        for (const Node& node : m_tree) {
            ASSERT_EQ(m_byId[node.id]->GetModel(), m_model.get());
        }
        if (Section* current = m_model->GetCurSection()) {
            // Whatever an edit removed, the current section must still be found in the model at
            // some level.
            ASSERT_GE(m_model->FindSection(current, true), 0);
        }
    }

    std::mt19937 m_random;
    // Declared before the model, so that the host's references outlive it.
    std::vector<std::unique_ptr<HostRef>> m_host;
    // Has to stand before the model: the initialiser below registers it, and the model must be
    // destroyed first because it may still notify its client.
    Listener m_listener;
    std::unique_ptr<Model> m_model = [this] {
        auto model = std::make_unique<Model>();
        model->RegisterClient(&m_listener, kAllCodes);
        return model;
    }();
    Forest m_tree;
    std::map<int, Section*> m_byId;
    int m_nextId = 0;
};

TEST(ModelRandom, EditsAgreeWithAPlainTree)
{
    constexpr int kSteps = 400;
    // Fixed seeds make a failing run repeatable with the same standard library; the distribution's
    // algorithm is left to each implementation.
    for (unsigned seed : {1U, 7U, 2024U}) {
        SCOPED_TRACE(seed);
        RandomRun run(seed);
        // Stops at the first fatal failure, because once tree and model disagree, later steps
        // could look up sections that no longer exist.
        for (int step = 0; step < kSteps && !testing::Test::HasFatalFailure(); ++step) {
            run.Step();
        }
        run.EndModel();
    }
}

} // namespace
} // namespace svgeom::test
