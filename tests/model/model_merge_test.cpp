/*
 * Checks how sections of two models are paired when one is merged into the other or copies its
 * state. A section is matched by its hash or, where that is 0, by a hexadecimal word in its name.
 * A matched section takes the place of the old one and an unmatched one is appended, so the tests
 * compare the ordered names of the target with an expected list.
 */
#include "model_fixture.h"

#include "model/section_name_token.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

using Names = std::vector<std::string>;

TEST(SectionNameToken, OnlyHexadecimalWordsAreIdentities)
{
    struct Case
    {
        const char* name;
        const char* token;
    };
    // A token must be a whole word: "1200x800x18mm" contains "0x800" and "100x20" contains "0x20",
    // yet neither counts. "0x12g4" fails on a letter that is no hexadecimal digit and "0x" for
    // lack of digits. The token is returned as written, with its case and leading zeros.
    const Case cases[] = {
        {"Shelf Section 0x0000002a", "0x0000002a"},
        {"0xBEEF", "0xBEEF"},
        {"Door 0x1f2e3d4c left", "0x1f2e3d4c"},
        {"Panel 1200x800x18mm", ""},
        {"Box 100x20 0x00ff", "0x00ff"},
        {"Odd 0x12g4", ""},
        {"Bare 0x", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SectionNameToken(c.name), c.token);
    }
}

/// A model of sections with the given names and hashes, in order.
void Fill(Model& model, std::initializer_list<std::pair<const char*, DWORD>> sections)
{
    for (const auto& [name, hash] : sections) {
        Section* section = Named(name);
        // A hash of 0 means none, which leaves such a section to be matched by its name.
        section->SetHash(hash);
        model.AddSection(section, -1, false);
    }
}

TEST(ModelMerge, MatchingSectionsAreReplacedInTheirPlace)
{
    Model target;
    Fill(target, {{"a", 1}, {"b", 2}, {"Shelf 0x000000c3", 0}, {"d", 0}});
    Model source;
    Fill(source, {{"b'", 2}, {"Shelf copy 0x000000c3", 0}, {"Tag 0x0c3", 0}, {"e", 0}});
    // b' meets b through hash 2, and the shelf copy meets the shelf through the same token.
    // "0x0c3" has the same numeric value but a different text, so it is appended. So is e, because
    // two hashes of 0 are no match.
    target.Merge(&source, false);
    EXPECT_EQ(TopNames(target), (Names{"a", "b'", "Shelf copy 0x000000c3", "d", "Tag 0x0c3", "e"}));
    // Each merged section is held by both models.
    EXPECT_EQ(source.GetSection(0)->GetRefCount(), 2U);
    EXPECT_EQ(TopNames(source), (Names{"b'", "Shelf copy 0x000000c3", "Tag 0x0c3", "e"}));
}

TEST(ModelMerge, ASectionReplacedByTheMergeIsMatchedByItsReplacement)
{
    // Forty sections, of which the second half meets forty incoming ones of the same hashes; the
    // incoming ones past the end are appended, and a second incoming section of hash 30 replaces
    // the first one in its place.
    Model target;
    Names expected;
    for (DWORD hash = 1; hash <= 40; ++hash) {
        const std::string name = "t" + std::to_string(hash);
        Fill(target, {{name.c_str(), hash}});
        // Hashes 1 to 20 have no counterpart and keep their t names; 21 to 40 are replaced in
        // place by the s sections.
        expected.push_back(hash <= 20 ? name : "s" + std::to_string(hash));
    }
    Model source;
    for (DWORD hash = 21; hash <= 60; ++hash) {
        const std::string name = "s" + std::to_string(hash);
        Fill(source, {{name.c_str(), hash}});
        if (hash > 40) {
            expected.push_back(name);
        }
    }
    Fill(source, {{"again", 30}});
    // Hash 30 stands at index 29. The first incoming section, s30, has already replaced t30 there,
    // so the lookup must by then lead to s30 and not to the section that went.
    expected[29] = "again";
    target.Merge(&source, false);
    EXPECT_EQ(TopNames(target), expected);
}

TEST(ModelMerge, SizesInANameAreNoIdentity)
{
    Model target;
    Fill(target, {{"Shelf 600x800x18mm", 0}});
    Model source;
    Fill(source, {{"Panel 1200x800x18mm", 0}});
    // Both names contain the characters "0x800"; a search inside words would take the panel for
    // the shelf and replace it.
    target.Merge(&source, false);
    EXPECT_EQ(TopNames(target), (Names{"Shelf 600x800x18mm", "Panel 1200x800x18mm"}));
}

TEST(ModelMerge, AMergeWithInitialisationMarksTheMergedSections)
{
    Model target;
    Model source;
    Fill(source, {{"a", 5}});
    target.Merge(&source, false);
    EXPECT_FALSE(target.GetSection(0)->GetFlag(5));
    Model again;
    Fill(again, {{"b", 5}});
    target.Merge(&again, true);
    // The 5 is a flag number here and has nothing to do with the hash 5 above. The equal hashes
    // make b replace a, so index 0 is the newly merged section.
    EXPECT_TRUE(target.GetSection(0)->GetFlag(5));
    EXPECT_EQ(TopNames(target), (Names{"b"}));
}

TEST(ModelMerge, UnhashedSectionsTakeNoOtherSectionsState)
{
    Model model;
    Fill(model, {{"plain", 0}, {"Tagged 0x00000011", 0}});
    Model other;
    Fill(other, {{"hashed", 7}, {"Other 0x00000011", 0}});
    other.GetSection(0)->SetVisible(false);
    other.GetSection(1)->SetVisible(false);
    other.SetDrawAxis(false);
    // "plain" has neither hash nor token and stays visible although its counterpart by position is
    // hidden. The tagged section finds its partner by token and is hidden too. The axis flag
    // belongs to the model and is copied without any matching.
    model.CopyState(&other);
    EXPECT_TRUE(model.GetSection(0)->IsVisible());
    EXPECT_FALSE(model.GetSection(1)->IsVisible());
    EXPECT_FALSE(model.GetDrawAxisFlag());
}

} // namespace
} // namespace svgeom::test
