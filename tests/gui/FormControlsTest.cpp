// The form's controls as the view gets them: each control of the map exists once, of its
// class, at its pixel place, shown or hidden as the map has it; the hidden ones never take
// the keyboard focus.

#include <gtest/gtest.h>

#include <memory>

#include <wx/frame.h>
#include <wx/panel.h>

#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "editing/FormControls.h"
#include "gui/FormClassCheck.h"
#include "gui/GuiSupport.h"
#include "res/FormMap.h"

namespace {

class FormControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(1280, 686));
        m_form = new wxPanel(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(1280, 686));
        m_controls = std::make_unique<CFormControls>(*m_form);
        m_frame->Show();
        PumpEvents();
    }
    void TearDown() override
    {
        m_controls.reset();
        DestroyAllWindows();
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_form = nullptr;
    std::unique_ptr<CFormControls> m_controls;
};

TEST_F(FormControlsTest, EveryControlOfTheMapExistsOnceOfItsClassAtItsPlace)
{
    for (const FormControl& row : FormControls()) {
        wxWindow* control = m_controls->Find(row.id);
        if (row.cls == ControlClass::CFStatic) {
            EXPECT_EQ(control, nullptr) << "the graph is its owner's to make";
            continue;
        }
        ASSERT_NE(control, nullptr) << row.id;
        EXPECT_EQ(control->GetId(), row.id);
        EXPECT_EQ(control->GetParent(), m_form) << row.id;
        EXPECT_TRUE(IsOfFormClass(row.cls, control)) << row.id;
        EXPECT_EQ(control->IsShown(), row.visible) << row.id;
        if (row.visible) {
            EXPECT_EQ(control->GetPosition(), PositionOf(row.rect)) << row.id;
        }
    }
    EXPECT_EQ(m_controls->All().size(), FormControls().size() - 1);
    // One child window a control: nothing made twice.
    EXPECT_EQ(m_form->GetChildren().size(), m_controls->All().size());
}

TEST_F(FormControlsTest, HiddenControlsNeverTakeTheKeyboardFocus)
{
    int hidden = 0;
    for (const auto& [id, control] : m_controls->All())
        if (!control->IsShown()) {
            ++hidden;
            EXPECT_FALSE(control->CanAcceptFocusFromKeyboard()) << id;
        }
    EXPECT_GT(hidden, 300);
    // Tabbing round the whole form never lands on one.
    m_controls->Get<CNumEdit>(8630).SetFocus();
    PumpEvents(20);
    for (std::size_t step = 0; step < m_controls->All().size(); ++step) {
        m_form->NavigateIn(wxNavigationKeyEvent::IsForward);
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->IsShownOnScreen()) << focus->GetId();
    }
}

TEST_F(FormControlsTest, GivesTheFormsCaptions)
{
    EXPECT_EQ(m_controls->Find(1413)->GetLabel(), "Connect");
    EXPECT_EQ(m_controls->Get<CFontStatic>(2434).GetLabel(), "CH7/8");
    EXPECT_EQ(m_controls->Find(2717)->GetLabel(), "CH18");
    EXPECT_EQ(m_controls->Find(2228)->GetLabel(), "Reset");
    EXPECT_EQ(m_controls->Find(6703)->GetLabel(), "");
}

}  // namespace
