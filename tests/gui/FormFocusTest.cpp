// The live form under a user's real mouse and keys (synthetic input through the virtual
// screen, so the toolkit's own focus handling takes part): keys typed after a click go
// nowhere a value could change, a slider just pressed takes the arrow keys, every drop
// list opens showing its rows and takes a click on one, an unchanged gain is sent again,
// Tab walks the form with a visible focus mark, the graph's handles show whole at the
// plot's edges and can be grabbed there, and the Connect button's LED tells the link state.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "controls/BitmapSlider.h"
#include "controls/BtnPng.h"
#include "controls/ComBoxBtn.h"
#include "controls/DropWnd.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "editing/FStatic.h"
#include "editing/OutputDlg.h"
#include "gui/LiveFormRig.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "res/ArtPalette.h"
#include "res/FormIds.h"
#include "res/OutputDlgMap.h"

namespace {

// A point of the form's background that no control covers: the top bar between the
// level list and the settings button.
const wxPoint BACKGROUND(940, 12);

bool Near(const wxColour& a, const wxColour& b, int tolerance)
{
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

class FormFocus : public LiveFormRig {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LiveFormRig::SetUp());
        ASSERT_NO_FATAL_FAILURE(StartOnline());
        Frame()->Raise();
        PumpEvents(200);
    }

    wxWindow& Find(int id) { return *g_pMainView->Controls().Find(id); }
    COutputDlg& Panel() { return *g_pMainView->OutputDlg(); }

    // The pointer moved to a point of a window, then a click there.
    void ClickAt(wxWindow& window, const wxPoint& at)
    {
        mouse.MouseMove(window.ClientToScreen(at));
        PumpEvents(60);
        mouse.MouseClick();
        PumpEvents(200);
    }
    void ClickCentre(wxWindow& window) { ClickAt(window, wxPoint(window.GetSize().x / 2, window.GetSize().y / 2)); }
    void Key(int key)
    {
        mouse.Char(key);
        PumpEvents(60);
    }
    void Settle() { PumpEvents(400); }

    // The text of every numeric box of the form and of the EQ panel.
    std::map<int, std::string> BoxTexts()
    {
        std::map<int, std::string> texts;
        for (wxWindow* parent : {static_cast<wxWindow*>(g_pMainView), static_cast<wxWindow*>(&Panel())})
            for (wxWindow* child : parent->GetChildren())
                if (auto* edit = dynamic_cast<CNumEdit*>(child))
                    texts[edit->GetId()] = edit->TextUtf8();
        return texts;
    }
    std::vector<int> OutputsWritten(std::size_t since)
    {
        std::vector<int> outputs;
        for (const sim::SimFrame& write : WritesSince(since))
            if (write.type == TYPE_OUTPUT)
                outputs.push_back(write.channel);
        return outputs;
    }
    // A point of the EQ panel that no control of it covers.
    wxPoint PanelBackground()
    {
        for (int y = 4; y < Panel().GetClientSize().y; y += 3)
            for (int x = 4; x < Panel().GetClientSize().x; x += 3) {
                const bool covered = std::ranges::any_of(Panel().GetChildren(), [&](wxWindow* child) {
                    return child->IsShown() && child->GetRect().Inflate(2).Contains(x, y);
                });
                if (!covered)
                    return {x, y};
            }
        return {0, 0};
    }
    wxBitmap Shot(wxWindow& window, int margin = 0)
    {
        return GrabScreen(wxRect(window.GetScreenPosition(), window.GetSize()).Inflate(margin));
    }
    void Save(const wxBitmap& shot, const std::string& name)
    {
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG));
    }

    wxUIActionSimulator mouse;
};

// ---- stray keys -------------------------------------------------------------------------------------

struct ClickCase {
    const char* name;
    int id;              // a control of the form, 0 for the form's background
    bool panel = false;  // a control of the EQ panel (0: its background)
};

const ClickCase CLICKS[] = {
    {"the background", 0},
    {"a mute button", ID_MUTE_FIRST + 1},
    {"a polarity button", ID_POLARITY_FIRST + 1},
    {"a channel select button", ID_SELECT_FIRST + 2},
    {"a curve button", ID_CURVE_FIRST + 3},
    {"a speaker picture", -1},
    {"the input source list", ID_INPUT_SOURCE},
    {"the graph", ID_GRAPH},
    {"the EQ panel's background", 0, true},
    {"a band's bypass button", IDC_BAND_BYPASS + 4, true},
};

TEST_F(FormFocus, DigitsAfterAClickAndThenEnterEscTabOrAClickElsewhereSendNothingAndChangeNoValue)
{
    enum Commit { ENTER, ESC, TAB, CLICK };
    static const char* const COMMIT_NAMES[] = {"Enter", "Esc", "Tab", "a click elsewhere"};
    for (const ClickCase& c : CLICKS) {
        for (Commit commit : {ENTER, ESC, TAB, CLICK}) {
            SCOPED_TRACE(std::string(c.name) + ", digits, then " + COMMIT_NAMES[commit]);
            wxWindow* target = nullptr;
            if (c.id == -1) {
                auto shown = std::ranges::find_if(
                    g_pMainView->GetChildren(), [](wxWindow* w) { return dynamic_cast<CBtnPng*>(w) && w->IsShown(); });
                ASSERT_NE(shown, g_pMainView->GetChildren().end());
                target = *shown;
            } else if (c.panel) {
                target = c.id ? Panel().FindWindow(c.id) : &Panel();
            } else {
                target = c.id ? &Find(c.id) : g_pMainView;
            }
            ASSERT_NE(target, nullptr);
            if (c.panel && !c.id)
                ClickAt(*target, PanelBackground());
            else if (!c.id)
                ClickAt(*target, BACKGROUND);
            else if (c.id == ID_GRAPH)
                ClickAt(*target, wxPoint(500, 16));  // above every handle at 0 dB
            else
                ClickCentre(*target);
            Settle();  // what the click itself sends
            const std::map<int, std::string> before = BoxTexts();
            const std::size_t since = LogSize();

            Key('3');
            Key('7');
            switch (commit) {
            case ENTER: Key(WXK_RETURN); break;
            case ESC: Key(WXK_ESCAPE); break;
            case TAB: Key(WXK_TAB); break;
            case CLICK: ClickAt(*g_pMainView, BACKGROUND); break;
            }
            Settle();
            // An open drop list keeps its keys; everywhere else Enter and Esc leave the focus
            // with the form itself.
            if ((commit == ENTER || commit == ESC) && c.id != ID_INPUT_SOURCE) {
                EXPECT_TRUE(g_pMainView->HasFocus()) << "the focus is not the form's";
            }
            EXPECT_TRUE(WritesSince(since).empty()) << WritesSince(since).size() << " writes reached the processor";
            EXPECT_EQ(BoxTexts(), before);
            // Leave nothing open for the next case.
            ClickAt(*g_pMainView, BACKGROUND);
        }
    }
}

// ---- sliders and arrow keys ---------------------------------------------------------------------------

TEST_F(FormFocus, AGainSliderPressedThenArrowKeysMovesThatSliderAndSendsItsOutputOnly)
{
    constexpr int CH = 2;
    auto& slider = Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + CH);
    ClickCentre(slider);
    Settle();
    const int start = slider.GetPos();
    const std::map<int, std::string> before = BoxTexts();
    const std::size_t since = LogSize();

    Key(WXK_UP);
    Key(WXK_UP);
    Settle();
    EXPECT_EQ(slider.GetPos(), start + 2);
    EXPECT_EQ(Out(CH).GetGain(), start + 2);
    EXPECT_TRUE(PumpUntil([&] { return ProcessorOutputWord(CH, OUT_GAIN) == start + 2; }, 3000));
    for (int ch : OutputsWritten(since))
        EXPECT_EQ(ch, CH) << "another output was written";
    std::map<int, std::string> after = BoxTexts();
    after.erase(ID_GAIN_EDIT_FIRST + CH);
    std::map<int, std::string> others = before;
    others.erase(ID_GAIN_EDIT_FIRST + CH);
    EXPECT_EQ(after, others) << "another box changed";
}

TEST_F(FormFocus, ABandSliderPressedThenArrowKeysMovesThatBandOnly)
{
    constexpr int BAND = 5;
    auto* slider = dynamic_cast<CBitmapSlider*>(Panel().FindWindow(IDC_BAND_SLIDER + BAND));
    ASSERT_NE(slider, nullptr);
    ClickCentre(*slider);
    Settle();
    EXPECT_TRUE(slider->HasFocus());
    const int start = slider->GetPos();
    std::map<int, std::string> before = BoxTexts();
    const std::size_t since = LogSize();

    Key(WXK_UP);
    Key(WXK_UP);
    Settle();
    EXPECT_EQ(slider->GetPos(), start + 2);
    EXPECT_EQ(Out(0).GetEq()->GetAt(BAND)->GetGainPos(), start + 2);
    EXPECT_FALSE(OutputsWritten(since).empty()) << "the band did not reach the processor";
    for (int ch : OutputsWritten(since))
        EXPECT_EQ(ch, 0) << "another output was written";
    std::map<int, std::string> after = BoxTexts();
    EXPECT_NE(after[IDC_BAND_GAIN + BAND], before[IDC_BAND_GAIN + BAND]);
    after.erase(IDC_BAND_GAIN + BAND);
    before.erase(IDC_BAND_GAIN + BAND);
    EXPECT_EQ(after, before) << "another box changed";
}

// ---- drop lists ------------------------------------------------------------------------------------------

struct ListCase {
    const char* name;
    int id;
    int row;  // the row clicked: not the one the list shows
};

const ListCase LISTS[] = {
    {"input source", ID_INPUT_SOURCE, 4}, {"level", ID_LEVEL_LIST, 7},           {"high-pass family", ID_HPF_FAMILY, 0},
    {"high-pass slope", ID_HPF_SLOPE, 3}, {"low-pass family", ID_LPF_FAMILY, 1}, {"low-pass slope", ID_LPF_SLOPE, 4},
};

TEST_F(FormFocus, EveryDropListOpensShowingItsRowsAndAClickOnARowChoosesItAndSendsIt)
{
    for (const ListCase& c : LISTS) {
        SCOPED_TRACE(c.name);
        auto& list = Get<CComBoxBtn>(c.id);
        ASSERT_NE(list.GetCurSel(), c.row);
        ClickCentre(list);
        ASSERT_TRUE(PumpUntil([&] { return list.IsDropListShown(); }, 2000));
        CDropWnd& popup = *list.DropWindow();
        PumpEvents(100);
        const int rows = list.DropModel().List().GetCount();
        const int rowHeight = list.DropModel().List().GetRowHeight();
        EXPECT_GE(rowHeight, 12);
        EXPECT_EQ(popup.GetSize().y - 1, std::min(130, rows * rowHeight)) << rows << " rows";
        Save(GrabScreen(
                 wxRect(list.GetScreenPosition(), wxSize(popup.GetSize().x, popup.GetSize().y + list.GetSize().y))),
             std::string("focus-list-") + std::to_string(c.id));

        const std::size_t since = LogSize();
        ClickAt(popup, wxPoint(popup.GetSize().x / 2, 1 + c.row * rowHeight + rowHeight / 2));
        EXPECT_TRUE(PumpUntil([&] { return !list.IsDropListShown(); }, 2000));
        EXPECT_EQ(list.GetCurSel(), c.row);
        Settle();
        const std::vector<sim::SimFrame> writes = WritesSince(since);
        if (c.id == ID_INPUT_SOURCE || c.id == ID_LEVEL_LIST) {
            EXPECT_EQ(std::ranges::count_if(writes, IsMasterWrite), 1);
            EXPECT_EQ(ProcessorSystemByte(c.id == ID_INPUT_SOURCE ? SB_INPUT_SOURCE : SB_LEVEL_INDEX), c.row);
        } else {
            EXPECT_TRUE(std::ranges::any_of(writes, [](const sim::SimFrame& f) { return IsOutputWrite(f, 0); }))
                << "the crossover of the current output was not sent";
        }
    }
}

// ---- a value sent again ------------------------------------------------------------------------------------

TEST_F(FormFocus, AClickIntoAGainEditAndEnterWithoutAChangeSendTheGainAgain)
{
    constexpr int CH = 1;
    auto& edit = Get<CNumEdit>(ID_GAIN_EDIT_FIRST + CH);
    const std::size_t since = LogSize();
    ClickCentre(edit);
    Key(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return std::ranges::count(OutputsWritten(since), CH) > 0; }, 3000))
        << "the unchanged gain was not sent again";
    EXPECT_EQ(Out(CH).GetGain(), GainOf(CH));
    EXPECT_FALSE(edit.HasFocus());
}

// ---- Tab and the focus look --------------------------------------------------------------------------------

TEST_F(FormFocus, TabWalksTheFormInItsOrderAndTheFocusedControlShowsItsFocus)
{
    ClickAt(*g_pMainView, BACKGROUND);
    // The top bar in the map's order (the master slider and the hidden spin take no Tab),
    // then the first strip.
    const std::vector<int> expected = {ID_CONNECT,    ID_MASTER_EDIT, ID_MASTER_MUTE, ID_INPUT_SOURCE,
                                       ID_LEVEL_LIST, 2065,           3415,           2247,
                                       3418,          2282,           2281,           ID_SELECT_FIRST};
    std::vector<int> walked;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        Key(WXK_TAB);
        PumpEvents(150);
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_NE(focus, nullptr);
        walked.push_back(focus->GetId());
        const wxImage shot = Shot(*focus).ConvertToImage();
        if (auto* edit = dynamic_cast<CNumEdit*>(focus)) {
            EXPECT_TRUE(edit->HasFocusLook());
        } else {
            // The mark runs along the control's top edge.
            EXPECT_TRUE(Near(PixelOf(shot, shot.GetWidth() / 2, 0), ART_ACCENT, 60))
                << "no focus mark on " << focus->GetId();
        }
        if (step < 5)
            Save(Shot(*focus, 6), "focus-tab-" + std::to_string(step + 1) + "-" + std::to_string(focus->GetId()));
    }
    EXPECT_EQ(walked, expected);

    // No mark where the focus is not.
    const wxImage mute = Shot(Find(ID_MASTER_MUTE)).ConvertToImage();
    EXPECT_FALSE(Near(PixelOf(mute, mute.GetWidth() / 2, 0), ART_ACCENT, 60));
    Save(GrabScreen(wxRect(g_pMainView->GetScreenPosition(), g_pMainView->GetSize())), "focus-form");
}

// ---- the graph's handles at the plot's edges -----------------------------------------------------------------

TEST_F(FormFocus, HandlesAtThePlotsEdgesShowWholeAndCanBeGrabbedThere)
{
    auto& graph = Get<CFStatic>(ID_GRAPH);
    CKTVEQ& eq = *Out(0).GetEq();
    eq.GetAt(0)->SetFreq(20, TRUE);
    eq.GetAt(30)->SetFreq(20000, TRUE);
    eq.GetAt(EQ_NODE_HPF)->SetFreq(20, TRUE);
    eq.GetAt(EQ_NODE_LPF)->SetFreq(20000, TRUE);
    g_pMainView->m_pKtvData->SetCurveRect(graph.GetPlotRect());
    graph.Redraw(EQ_NODE_NONE);
    PumpEvents(200);
    const wxImage shot = Shot(graph).ConvertToImage();
    Save(Shot(graph, 4), "focus-graph-edges");

    const CRect& plot = graph.GetPlotRect();
    const wxColour handle(216, 36, 45);
    struct Edge {
        const char* name;
        int node;
        int x;  // a column outside the plot that the handle's circle covers
    };
    for (const Edge& e : {Edge{"band 1", 0, plot.left - 6}, Edge{"Hi", EQ_NODE_HPF, plot.left - 6},
                          Edge{"band 31", 30, plot.right + 1}, Edge{"Lo", EQ_NODE_LPF, plot.right + 6}}) {
        SCOPED_TRACE(e.name);
        const int y = eq.GetAt(e.node)->GetMarkerRect().CenterPoint().y;
        EXPECT_TRUE(Near(PixelOf(shot, e.x, y), handle, 40)) << "the handle is cut at the plot's edge";
    }

    // Band 1's part outside the plot holds it: dragged up, its gain rises.
    const int y = eq.GetAt(0)->GetMarkerRect().CenterPoint().y;
    const wxPoint grab(plot.left - 5, y);
    mouse.MouseMove(graph.ClientToScreen(grab));
    PumpEvents(100);
    mouse.MouseDown();
    PumpEvents(60);
    for (int dy = 4; dy <= 40; dy += 4) {
        mouse.MouseMove(graph.ClientToScreen(grab - wxPoint(0, dy)));
        PumpEvents(30);
    }
    mouse.MouseUp();
    PumpEvents(200);
    EXPECT_GT(eq.GetAt(0)->GetGain(), 0.0) << "band 1 was not grabbed outside the plot";
}

// ---- the Connect button ---------------------------------------------------------------------------------------

TEST_F(FormFocus, TheConnectButtonsLedIsGreenOnlineAndRedOffline)
{
    wxWindow& connect = Find(ID_CONNECT);
    // The LED sits at the button's left, in the middle of its height.
    const wxPoint led(9, connect.GetSize().y / 2);
    mouse.MouseMove(Frame()->ClientToScreen(wxPoint(700, 500)));  // no hover look
    PumpEvents(200);
    const wxImage online = Shot(connect).ConvertToImage();
    Save(Shot(connect, 3), "focus-connect-online");
    EXPECT_TRUE(Near(PixelOf(online, led.x, led.y), ART_ON, 50));

    ClickCentre(connect);
    ASSERT_TRUE(PumpUntil([] { return g_bOnline == 0; }, 5000));
    mouse.MouseMove(Frame()->ClientToScreen(wxPoint(700, 500)));
    PumpEvents(300);
    const wxImage offline = Shot(connect).ConvertToImage();
    Save(Shot(connect, 3), "focus-connect-offline");
    EXPECT_TRUE(Near(PixelOf(offline, led.x, led.y), ART_OFF, 50));
}

}  // namespace

namespace {

// ---- the read-back ------------------------------------------------------------------------------------------

class FormReadBack : public LiveFormRig {};

TEST_F(FormReadBack, TheEqPanelIsLockedWithTheFormWhileTheSettingsAreReadBack)
{
    PlugInProcessor();
    // A slow processor, so that the read-back lasts while the user tries the panel.
    platform.processor.SetReplyPolls(8);
    ASSERT_TRUE(Start(""));
    ASSERT_TRUE(PumpUntil([] { return g_bLinkBusy == 1 && !g_pMainView->IsEnabled(); }, 10000));
    Frame()->Raise();
    PumpEvents(300);
    COutputDlg& panel = *g_pMainView->OutputDlg();
    auto* box = dynamic_cast<CNumEdit*>(panel.FindWindow(IDC_BAND_FREQ + 3));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsEnabled());
    const std::string before = box->TextUtf8();

    wxUIActionSimulator user;
    user.MouseMove(box->ClientToScreen(wxPoint(box->GetSize().x / 2, box->GetSize().y / 2)));
    PumpEvents(60);
    user.MouseClick();
    PumpEvents(100);
    for (int key : {int('5'), int('0'), int('0'), int(WXK_RETURN)}) {
        user.Char(key);
        PumpEvents(40);
    }
    EXPECT_EQ(box->TextUtf8(), before) << "the box took typing while the form was locked";
    EXPECT_FALSE(box->HasFocus());
    const wxBitmap shot = GrabScreen(wxRect(g_pMainView->GetScreenPosition(), g_pMainView->GetSize()));
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/focus-readback-locked.png", wxBITMAP_TYPE_PNG));

    platform.processor.SetReplyPolls(0);
    EXPECT_TRUE(PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0 && g_pMainView->IsEnabled(); }));
    EXPECT_TRUE(box->IsEnabled());
}

}  // namespace
