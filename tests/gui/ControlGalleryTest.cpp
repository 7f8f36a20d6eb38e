// A picture of every control of the numeric-edit and painted-text family in each of its
// states, for review: build/gallery-controls1.png.

#include <gtest/gtest.h>

#include "controls/ButtonRadio.h"
#include "controls/ChEnEdit.h"
#include "controls/FontStatic.h"
#include "controls/HyLink.h"
#include "controls/MuteStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/PassWordEdit.h"
#include "controls/SN_Edit.h"
#include "controls/StaticText.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "gui/FakeControlClock.h"
#include "gui/Gallery.h"
#include "gui/MouseDrive.h"
#include "model/SharedDefine.h"
#include "res/ArtPalette.h"
#include "res/SharedObjects.h"

namespace {

// Scale, offset and kind go to the edit; min, max and value go to the spin beside it, in the
// spin's own integer positions.
struct EditSetup {
    int kind;
    double scale;
    double offset;
    int min;
    int max;
    int value;
};

class ControlGalleryTest : public testing::Test {
protected:
    // Makes an edit and its spin as one unit. The spin is placed from the edit's position rather
    // than by the gallery: the edit is 62 wide and the spin starts at 64, so a gap of 2 pixels
    // stays between them and the pair ends 76 pixels from the edit's left side.
    void AddEdit(const EditSetup& setup, bool focusLook = false)
    {
        auto* edit = new CNumEdit(&gallery.Panel(), wxID_ANY, gallery.Place(62), wxSize(62, 20));
        edit->SetFont(FontOfHeight(14));
        auto* spin = new CNumSpin(&gallery.Panel(), wxID_ANY, edit->GetPosition() + wxPoint(64, 0), wxSize(12, 20));
        gallery.Place(4);
        spin->SetBuddy(edit);
        // A plain pointer that owns nothing: the spin is a child window of the gallery's panel,
        // which deletes it. Each call replaces it, so Spin() needs at least one AddEdit before it
        // and reaches only the newest pair.
        m_pLastSpin = spin;
        edit->SetScale(setup.scale);
        edit->SetOffset(setup.offset);
        edit->SetKind(setup.kind);
        spin->SetRange(setup.min, setup.max);
        spin->SetPos(setup.value);
        if (focusLook)
            edit->SetFocusLook(true);
    }
    // The spin of the edit added last.
    CNumSpin& Spin() { return *m_pLastSpin; }
    CFontStatic* AddFontStatic(const wxString& text, int width)
    {
        auto* label = new CFontStatic(&gallery.Panel(), wxID_ANY, text, gallery.Place(width), wxSize(width, 20));
        label->SetTextColor(ART_TEXT);
        return label;
    }
    // Returns the box so that a caller can add one more state, such as disabling it or moving its
    // caption.
    CSxGroupBox* AddGroupBox(const wxString& caption, int style)
    {
        auto* box = new CSxGroupBox(&gallery.Panel(), wxID_ANY, caption, gallery.Place(150), wxSize(150, 56));
        box->SetColours(wxColour(0x4A, 0x53, 0x6B), wxColour(0x0B, 0x0D, 0x12), false);
        box->SetTextColor(ART_TEXT, false);
        box->SetFrameStyle(style);
        return box;
    }

    // Members are built in this order and destroyed in reverse, so the fake clock is there before
    // the gallery and outlasts it.
    ScopedFakeControlClock fake;
    CGallery gallery{"controls"};
    CNumSpin* m_pLastSpin = nullptr;
};

TEST_F(ControlGalleryTest, EveryControlInEachState)
{
    // The values cover different places in the ranges: gain and crossover stand inside theirs,
    // level and off at the lower end (0 of 0 to 60 and 0 of 0 to 100), delay and threshold at the
    // upper end (960 and 360).
    const EditSetup gain{NK_SCALED, 0.1, 20, 0, 400, 2};
    const EditSetup level{NK_LEVEL_DB, 1, 60, 0, 60, 0};
    const EditSetup crossover{NK_FREQ_HZ, 0, 0, 20, 20000, 1000};
    const EditSetup delay{NK_DELAY_MS, 0, 0, 0, 960, 960};
    const EditSetup threshold{NK_LEVEL_DBU, 0.1, 30, 0, 360, 360};
    const EditSetup off{NK_LEVEL_DBU_OFF, 1, 60, 0, 100, 0};

    gallery.Row("Numeric edit + spin", 20);
    for (const EditSetup& setup : {gain, level, crossover, delay, threshold, off})
        AddEdit(setup);
    gallery.Row("  focus look", 20);
    AddEdit(gain, true);
    AddEdit(crossover, true);
    gallery.Row("  Chinese", 20);
    // The language flag is a global shared by the whole process. It is 1 only while these two
    // edits are made and set up, then goes back to 0 so that later rows do not inherit it.
    g_bChinese = 1;
    AddEdit(off);
    AddEdit(level);
    g_bChinese = 0;

    gallery.Row("  spin: hover, pressed", 20);
    AddEdit(gain);
    // Each state needs a spin of its own. In a spin 20 pixels high, y 4 falls in the upper half
    // and y 15 in the lower, so the two pictures cover both halves. No button release follows the
    // press, which would end the pressed look.
    SendMouse(Spin(), wxEVT_MOTION, wxPoint(6, 4));
    AddEdit(gain);
    SendMouse(Spin(), wxEVT_LEFT_DOWN, wxPoint(6, 15));

    gallery.Row("Font static", 20);
    AddFontStatic("Left", 110)->SetStyleFlags(FS_LEFT);
    // No style flags are set here, so this label shows the alignment the control starts with.
    AddFontStatic("Centred", 110);
    AddFontStatic("Right", 110)->SetStyleFlags(FS_RIGHT);
    AddFontStatic("Filled", 110)->SetBackColor(ART_FACE);
    AddFontStatic(wxString::FromUTF8("输出通道"), 110)->SetFontHeight(15);

    gallery.Row("Transparent static", 34);
    auto* single = new CTransparentStatic(&gallery.Panel(), wxID_ANY, "One centred line", gallery.Place(150),
                                          wxSize(150, 34), SS_CENTER | SS_CENTERIMAGE);
    single->SetTextColor(ART_TEXT);
    auto* wrapped = new CTransparentStatic(&gallery.Panel(), wxID_ANY, "Text that wraps at word boundaries",
                                           gallery.Place(150), wxSize(150, 34));
    wrapped->SetTextColor(ART_TEXT_DIM);

    gallery.Row("Mute static", 20);
    // The first control keeps the state it was built with; the second is switched to false, so
    // both looks stand side by side.
    new CMuteStatic(&gallery.Panel(), wxID_ANY, gallery.Place(44), wxSize(44, 20));
    (new CMuteStatic(&gallery.Panel(), wxID_ANY, gallery.Place(44), wxSize(44, 20)))->SetState(false);

    gallery.Row("Group box", 56);
    AddGroupBox("Etched", SXFRAME_ETCHED);
    AddGroupBox("Double", SXFRAME_DOUBLE);
    AddGroupBox("Flat", SXFRAME_FLAT);
    AddGroupBox("Disabled", SXFRAME_ETCHED)->Disable();
    AddGroupBox(wxString::FromUTF8("分频"), SXFRAME_FLAT)->SetAlignment(SXGB_CENTER);

    gallery.Row("Hyperlink", 20, DIALOG_BACK_COLOUR);
    new CHyLink(&gallery.Panel(), wxID_ANY, "https://example.com", gallery.Place(160), wxSize(160, 20), SS_CENTERIMAGE);
    auto* hovered = new CHyLink(&gallery.Panel(), wxID_ANY, "mailto:service@example.com", gallery.Place(200),
                                wxSize(200, 20), SS_CENTERIMAGE);
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    // The event goes straight to the control's handler and is processed before the call returns,
    // so the hovered look doesn't depend on where the real pointer is.
    hovered->GetEventHandler()->ProcessEvent(enter);

    gallery.Row("Radio button", 22, DIALOG_BACK_COLOUR);
    // wxRB_GROUP opens a group here, and the next button, made without the flag, joins it.
    // Creation order therefore decides the grouping.
    auto* first = new CButtonRadio(&gallery.Panel(), wxID_ANY, "USB", gallery.Place(90), wxSize(90, 22), wxRB_GROUP);
    new CButtonRadio(&gallery.Panel(), wxID_ANY, "COM", gallery.Place(90), wxSize(90, 22));
    first->SetValue(true);

    gallery.Row("Text edits", 26, DIALOG_BACK_COLOUR);
    new CChEnEdit(&gallery.Panel(), wxID_ANY, wxString::FromUTF8("ab中c 中"), gallery.Place(150), wxSize(150, 26));
    new CSN_Edit(&gallery.Panel(), wxID_ANY, "SN-2024-0042", gallery.Place(150), wxSize(150, 26), wxTE_READONLY);
    auto* password = new CPassWordEdit(&gallery.Panel(), wxID_ANY, "a1B2", gallery.Place(150), wxSize(150, 26));
    // The focus on a text field, so the numeric edits show their normal look.
    password->SetFocus();

    // Only a valid bitmap is demanded; no pixel is compared, so a changed look doesn't fail the
    // test.
    EXPECT_TRUE(gallery.Write("gallery-controls1").IsOk());
}

}  // namespace
