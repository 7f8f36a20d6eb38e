// The hidden list keeps its rows and chosen row as the toolkit's choice control does,
// out-of-range choices included.

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "controls/ComboBox.h"

namespace {

// Checks the row and selection rules of a hidden CComboBox, made anew on its own frame for each
// test. Rows are appended and read back by index, and the selection stays at wxNOT_FOUND until a
// row is chosen.
class ComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "lists");
        list = new CComboBox(frame, 8600);
        list->Hide();
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    CComboBox* list = nullptr;
};

TEST_F(ComboBoxTest, KeepsItsRowsAndTheChosenOne)
{
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(list->Append("CH1"), 0);
    EXPECT_EQ(list->Append("CH2"), 1);
    EXPECT_EQ(list->GetCount(), 2u);
    EXPECT_EQ(list->GetString(1), "CH2");
    EXPECT_EQ(list->GetString(2), "");
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND) << "appending chooses nothing";
    list->SetSelection(1);
    EXPECT_EQ(list->GetSelection(), 1);
}

TEST_F(ComboBoxTest, AChoiceWithNoRowAndAClearChooseNone)
{
    list->Append("CH1");
    // With one row, 2 lies past the end and -7 below the start. Row 0 is chosen first each time,
    // so the result shows that a bad index drops the earlier choice.
    for (int index : {2, -7, wxNOT_FOUND}) {
        list->SetSelection(0);
        list->SetSelection(index);
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND) << index;
    }
    list->SetSelection(0);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

}  // namespace
