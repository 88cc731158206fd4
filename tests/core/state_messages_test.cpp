/*
 * Checks how StateGeom::ShowMessage turns a string-table id into a line on the attached window,
 * and which ids have a text. RecordingWindow notes the text at a repaint and then lets the base
 * class pass it on to the platform's message handler, where HandlerCapture collects it. Comparing
 * the two lists shows that a line travels the whole path.
 */
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_strings.h"
#include "svgeom/foundation/platform/messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

/// A status window that records what it was asked to show.
class RecordingWindow : public CWnd
{
public:
    void UpdateWindow() override
    {
        // A repaint with nothing invalid is not counted. The text and the erase state are read
        // before the base class repaints.
        if (IsInvalid()) {
            shown.push_back(GetWindowText());
            erased = IsErasePending();
        }
        CWnd::UpdateWindow();
    }
    std::vector<CString> shown;
    bool erased = false;
};

/// Collects what reaches the platform's message handler while it lives.
class HandlerCapture
{
public:
    // The handler captures this, so the object must stay in place; the destructor restores the
    // previous handler before the texts are destroyed.
    HandlerCapture()
        : m_previous(SetMessageHandler([this](std::string_view text, std::string_view, UINT) {
              texts.emplace_back(text);
              return IDOK;
          }))
    {}
    ~HandlerCapture() { SetMessageHandler(m_previous); }
    std::vector<CString> texts;

private:
    MessageHandler m_previous;
};

TEST(StateMessages, ShowsTheTextAndTheFailureDescription)
{
    HandlerCapture capture;
    StateGeom state;
    RecordingWindow window;
    state.AttachMessageBox(&window);
    state.ShowMessage(kIdsRejectedModifications);
    // The description is appended to the message after a space, as the second recorded line shows.
    state.SetFailedDescript("x");
    state.ShowMessage(kIdsRejectedModifications);
    ASSERT_EQ(window.shown.size(), 2u);
    EXPECT_EQ(window.shown[0], "Rejected invalid modifications");
    EXPECT_EQ(window.shown[1], "Rejected invalid modifications x");
    EXPECT_TRUE(window.erased);
    // The default repaint hands the line to the platform's handler.
    EXPECT_EQ(capture.texts, window.shown);
}

TEST(StateMessages, NothingWithoutAWindowOrAText)
{
    HandlerCapture capture;
    StateGeom state;
    state.ShowMessage(kIdsWrongObjectType);

    RecordingWindow window;
    state.AttachMessageBox(&window);
    state.ShowMessage(13005); // an id without text
    state.ShowMessage(12999);
    // The state still points to this window, so ShowMessage itself has to cope with a destroyed
    // one.
    window.DestroyWindow();
    state.ShowMessage(kIdsWrongObjectType);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(capture.texts.empty());
    state.AttachMessageBox(nullptr);
    state.ShowMessage(kIdsWrongObjectType);
}

TEST(StateMessages, StringTableTexts)
{
    const std::pair<UINT, const char*> kTexts[] = {
        {13000, "Unknown exception"},
        {13001, "Wrong object type"},
        {13002, "Can not split at end cross position"},
        {13003, "Rejected invalid modifications"},
        {13004, "More than one object selected. Use depth zoom to exclude or rotate"},
        {13007, "\\Classes\\.glm\\TW Model"},
        {13008, "\\SOFTWARE\\Classes\\Solvane.Document"},
        {13017, "CLnLine"},
        {13018, "UpdateMeshEdgeMethod"},
        {13019, "Invalid. Try non-radial patch"},
        {13020, "Sphere"},
        {13021, "Box"},
        {13022, "Cylinder"},
        {13023, "New posn must not coinside with any knot"},
    };
    for (const auto& [id, text] : kTexts) {
        SCOPED_TRACE(id);
        ASSERT_NE(LoadLibraryString(id), nullptr);
        EXPECT_STREQ(LoadLibraryString(id), text);
    }
    // Zero, the neighbours of the range 13000 to 13023 and gaps inside it give null, not an empty
    // string.
    for (const UINT missing : {0u, 12999u, 13005u, 13006u, 13009u, 13016u, 13024u}) {
        EXPECT_EQ(LoadLibraryString(missing), nullptr) << missing;
    }
}

} // namespace
} // namespace svgeom
