// Pictures for review of the drop-list button (its list open), the tab controls, the two
// progress bars, the level meter and the colour list: gallery-lists-tabs-bars.png in
// English and gallery-lists-tabs-bars-cn.png with Chinese texts and a grouped list.

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/wxcrt.h>

#include "controls/ColorListCtrl.h"
#include "controls/ComBoxBtn.h"
#include "controls/DropBtn.h"
#include "controls/DropListBox.h"
#include "controls/DropWnd.h"
#include "controls/EnTabCtrl.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/MyProgressCtrl.h"
#include "controls/SLamp.h"
#include "gui/Gallery.h"
#include "gui/GuiSupport.h"
#include "model/SharedDefine.h"

namespace {

// Builds two sheets of controls in fixed states and writes each to a picture, for the eye to
// judge; the assertions cover little more than that a picture came out. The helpers each take the
// next place in the gallery's current row, create one control there and set its state, so the
// order of the calls is the layout. A drop list is opened only in the callback given to Write,
// after the whole sheet is built. The language and the tab look are program-wide, so each test
// sets them before creating controls and the fixture puts them back.
wxString U(const char* text)
{
    return wxString::FromUTF8(text);
}

CComBoxBtn* DropButton(CGallery& gallery, const std::vector<wxString>& rows, int selected)
{
    auto* button = new CComBoxBtn(&gallery.Panel(), wxID_ANY, gallery.Place(75), wxSize(75, 19));
    button->SetBitmaps(240, 241);
    button->CreateDropList(&gallery.Panel(), 1);
    button->ResetContent();
    for (const wxString& row : rows)
        button->AddString(row);
    button->SetHoverFocus(true);
    // The selection is a zero-based row index, so it is set after the rows are in: 2 picks
    // "24dB/Oct" out of the three slopes.
    button->SetCurSel(selected);
    return button;
}

// Opens the list and puts the pointer over a row, as the installer sees it mid-choice.
void OpenWithPointerOver(CComBoxBtn& button, int row)
{
    button.ShowDropList();
    CDropListBox& list = button.DropWindow()->List();
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(&list);
    move.m_x = 20;
    // Rows are taken as 14 pixels high, and 5 more lands inside the row: row 3 gives y = 47,
    // within 42 to 55. This counts from the top of the list, so it holds only while the list is
    // not scrolled, and must change with the row height.
    move.m_y = row * 14 + 5;
    // The event goes straight to the list's handler, so the real pointer stays where it is.
    list.GetEventHandler()->ProcessEvent(move);
}

// No tabs are inserted, so the picture shows how the control looks when empty.
void MainFormTabs(CEnTabCtrl& tabs)
{
    tabs.SetBackColor(MakeColorRef(227, 228, 238));
    tabs.SetDrawMode(CBaseTabCtrl::DRAW_ALL);
}

void TabsWithItems(CEnTabCtrl& tabs, int drawMode)
{
    tabs.SetBackColor(MakeColorRef(227, 228, 238));
    tabs.SetDrawMode(drawMode);
    tabs.SetItemSize(wxSize(96, 26));
    // Six tabs of 96 pixels take 576 of the 640 available. The last title is too long for its tab
    // on purpose, to show how it is fitted. The loop below counts to six, so a name added here
    // needs a higher limit there.
    const char* names[] = {"Output", "Input", "Effect", "Mixer", "Delay", "A very long tab title"};
    for (int i = 0; i < 6; ++i)
        tabs.InsertItem(i, names[i]);
    tabs.SetCurSel(1);
}

// The position is relative to the upper end: 1 of 3 is a third, a percentage that does not come
// out whole.
CGradientProgressCtrl* GradientBar(CGallery& gallery, int upper, int position, bool percent)
{
    auto* bar = new CGradientProgressCtrl(&gallery.Panel(), wxID_ANY, gallery.Place(200), wxSize(200, 20));
    bar->SetRange(0, upper);
    bar->SetPos(position);
    bar->ShowPercent(percent);
    return bar;
}

void BitmapBar(CGallery& gallery, int upper, int position)
{
    auto* bar = new CMyProgressCtrl(&gallery.Panel(), wxID_ANY, gallery.Place(303), wxSize(303, 25));
    bar->SetBackBitmap(411);
    bar->SetFillBitmap(410);
    bar->SetRange(0, upper);
    bar->SetPos(position);
}

// Twice as wide as the meter in the pixel tests, with the same scale: level 40 is full.
void Meter(CGallery& gallery, int level)
{
    auto* meter = new CSLamp(&gallery.Panel(), wxID_ANY, gallery.Place(144), wxSize(144, 8));
    meter->Reset();
    meter->SetLevel(level);
}

void ColourList(CGallery& gallery)
{
    auto* list = new CColorListCtrl(&gallery.Panel(), wxID_ANY, gallery.Place(420), wxSize(420, 120));
    list->InsertColumn(0, "Output", wxALIGN_LEFT, 110);
    list->InsertColumn(1, "Gain", wxALIGN_LEFT, 90);
    list->InsertColumn(2, "Delay", wxALIGN_LEFT, 120);
    const char* rows[][3] = {{"FL", "-3.0dB", "1.250ms"},
                             {"FR", "0.0dB", "0.000ms"},
                             {"SL", "-6.0dB", "2.500ms"},
                             {"SR", "MUTE", "2.500ms"}};
    for (int row = 0; row < 4; ++row) {
        list->InsertItem(row, rows[row][0]);
        // InsertItem has already filled column 0, so the remaining texts start at column 1.
        for (int column = 1; column < 3; ++column)
            list->SetItemText(row, column, rows[row][column]);
    }
    // One whole row and one single cell get their own colours: the "FR" row, and the "MUTE" cell
    // of the "SR" row. The other cells keep the list's defaults.
    list->SetRowColours(1, MakeColorRef(255, 255, 255), MakeColorRef(63, 163, 255));
    list->SetCellColours(3, 1, MakeColorRef(229, 72, 77), MakeColorRef(255, 255, 255));
}

class ListsTabsBarsGallery : public testing::Test {
protected:
    void SetUp() override { savedChinese = g_bChinese; }
    void TearDown() override
    {
        g_bChinese = savedChinese;
        // The look flags are static and outlive the controls, so they are cleared here, or later
        // tests in the same process would draw their tabs with this look.
        CEnTabCtrl::SetLookFlags(false, 0);
    }
    int savedChinese = 0;
};

TEST_F(ListsTabsBarsGallery, English)
{
    g_bChinese = 0;
    CEnTabCtrl::SetLookFlags(true, TABLOOK_ALL);
    CGallery gallery("lists, tabs and bars", wxSize(1100, 720));

    // The row is far higher than the 19-pixel button, to leave room for the list that drops below
    // it.
    gallery.Row("Drop list, open", 150);
    CComBoxBtn* open = DropButton(gallery,
                                  {"Optical", "Coaxial", "AUX", "Bluetooth", "USB", "Radio", "Navigation", "Phone",
                                   "Spare 1", "Spare 2", "Spare 3"},
                                  1);
    // The returned position is dropped; the call only leaves a gap before the next button.
    gallery.Place(20);
    DropButton(gallery, {"12dB/Oct", "18dB/Oct", "24dB/Oct"}, 2);
    DropButton(gallery, {"A caption far too long for the face"}, 0);
    auto* disabled = DropButton(gallery, {"Disabled"}, 0);
    disabled->Disable();
    auto* hidden = new CComBoxBtn(&gallery.Panel(), wxID_ANY, gallery.Place(60), wxSize(60, 19));
    hidden->SetBitmaps(449, 448);  // ids that name no picture
    hidden->CreateDropList(&gallery.Panel(), 2060);
    hidden->AddString("ms");
    hidden->AddString("cm");
    hidden->SetCurSel(0);
    auto* spare = new CDropBtn(&gallery.Panel(), wxID_ANY, gallery.Place(110), wxSize(110, 20));
    spare->SetupDropList(3);
    spare->AddString("Spare button");
    spare->SetCurSel(0);

    gallery.Row("Tab control 1368", 60);
    MainFormTabs(*new CEnTabCtrl(&gallery.Panel(), 1368, gallery.Place(500), wxSize(500, 60)));
    gallery.Row("Tabs, whole look", 70);
    TabsWithItems(*new CEnTabCtrl(&gallery.Panel(), wxID_ANY, gallery.Place(640), wxSize(640, 70)),
                  CBaseTabCtrl::DRAW_ALL);
    gallery.Row("Tabs, plain look", 70);
    TabsWithItems(*new CEnTabCtrl(&gallery.Panel(), wxID_ANY, gallery.Place(640), wxSize(640, 70)),
                  CBaseTabCtrl::DRAW_SYSTEM);

    gallery.Row("Gradient bar 0 / 45 / 100 %", 20);
    GradientBar(gallery, 100, 0, true);
    GradientBar(gallery, 100, 45, true);
    GradientBar(gallery, 100, 100, true);
    gallery.Row("Gradient bar, no text", 20);
    GradientBar(gallery, 3, 1, false);
    gallery.Row("Bitmap bar 27 / 54, full", 25);
    BitmapBar(gallery, 54, 27);
    BitmapBar(gallery, 54, 54);
    gallery.Row("Level meter 0 / 22 / 40", 8);
    Meter(gallery, 0);
    Meter(gallery, 22);
    Meter(gallery, 40);
    gallery.Row("Colour list", 120, wxColour(227, 228, 238));
    ColourList(gallery);

    // The callback opens the list with the pointer over "Bluetooth", while "Coaxial" stays the
    // selected row, so the picture shows both marks. The check after it makes sure the list was
    // still open once the picture had been taken.
    const wxBitmap shot = gallery.Write("gallery-lists-tabs-bars", [&] { OpenWithPointerOver(*open, 3); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(open->IsDropListShown());
}

TEST_F(ListsTabsBarsGallery, Chinese)
{
    g_bChinese = 1;
    CEnTabCtrl::SetLookFlags(true, TABLOOK_ALL);
    CGallery gallery("lists, tabs and bars, Chinese", wxSize(1100, 360));

    gallery.Row(U("分组列表, 打开"), 150);
    auto* grouped = new CComBoxBtn(&gallery.Panel(), wxID_ANY, gallery.Place(120), wxSize(120, 19));
    grouped->SetBitmaps(240, 241);  // takes the face's 75 x 19
    grouped->CreateDropList(&gallery.Panel(), 1);
    // The rows go directly into the button's list model, because AddString takes only a text,
    // while a grouped list also needs a group number and colours for each row.
    CDropList& rows = grouped->DropModel().List();
    const COLORREF title = MakeColorRef(242, 169, 59), white = MakeColorRef(255, 255, 255);
    // The first row of each group is its title, set apart by the orange colour; the rows under it
    // carry the same group number, 1 or 2. The model takes UTF-8 strings, hence the conversion
    // back from wxString.
    rows.AddItem(U("音源").utf8_string(), 1, title, title);
    rows.AddItem(U("光纤").utf8_string(), 1, white, white);
    rows.AddItem(U("同轴").utf8_string(), 1, white, white);
    rows.AddItem(U("模拟").utf8_string(), 2, title, title);
    rows.AddItem("AUX 1", 2, white, white);
    rows.AddItem("AUX 2", 2, white, white);
    grouped->SetCurSel(1);
    gallery.Place(20);
    DropButton(gallery, {U("毫秒"), U("厘米")}, 0);

    gallery.Row(U("渐变进度条"), 20);
    GradientBar(gallery, 3, 1, true);
    GradientBar(gallery, 100, 100, true);

    const wxBitmap shot = gallery.Write("gallery-lists-tabs-bars-cn", [&] { OpenWithPointerOver(*grouped, 2); });
    ASSERT_TRUE(shot.IsOk());
}

}  // namespace
