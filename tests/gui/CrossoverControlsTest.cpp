// The main form's crossover controls, curve buttons, routing buttons and ten-band rows on
// the form's own controls with the form's set-up, driven by typing, list choices, clicks and
// graph drags: what reaches the records of the output and of its link group, what the
// controls show, and which curves the graph is asked to draw.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>

#include "controls/BitButton.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "editing/CrossoverControls.h"
#include "editing/CurveButtons.h"
#include "editing/FStatic.h"
#include "editing/FormControls.h"
#include "editing/FormSetup.h"
#include "editing/TenBandRows.h"
#include "gui/FakeControlClock.h"
#include "gui/GuiSupport.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/FormIds.h"
#include "res/FormMap.h"
#include "res/RectConvert.h"
#include "res/SharedObjects.h"
#include "support/CaseName.h"

namespace {

// Joins the form's controls, one data model and the three editing objects that work between them.
// A test acts through the helpers and then reads the result in three places: the node records, the
// controls' text or state, and the list of redraw requests.
class CrossoverForm : public testing::Test {
protected:
    void SetUp() override
    {
        // Link groups, the online flag and curve visibility are globals that tests here change, so
        // every test starts by resetting them.
        ResetProgramState();
        // The shared fonts and other objects outlive a single test; the font check has them
        // created by the first test that finds them absent.
        if (!g_fontArial14.IsOk())
            CreateSharedObjects();
        frame = new wxFrame(nullptr, wxID_ANY, "form", wxPoint(0, 0), wxSize(1280, 686));
        form = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(1280, 686));
        controls = std::make_unique<CFormControls>(*form);
        // The controls must be set up before the editing objects below, which work on them through
        // the same CFormControls.
        InitFormControls(*controls, *form);
        data = std::make_unique<CKTV_Data>();
        data->LoadFromImage(g_CurImage, 0);
        // Stands in for the graph: a request to redraw is only noted by its node number, so tests
        // can check how many were made and for which node.
        auto redraw = [this](int node) { redraws.push_back(node); };
        crossover = std::make_unique<CCrossoverControls>(*controls, *data, redraw);
        curves = std::make_unique<CCurveButtons>(*controls, *data, curChannel, redraw);
        rows = std::make_unique<CTenBandRows>(*controls, *data, redraw);
        rows->InitRows();
        crossover->Bind(*form);
        curves->Bind(*form);
        rows->Bind(*form);
        crossover->UpdateCrossoverControls();
        frame->Show();
        PumpUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        // The windows go first, and only when they are gone is the data freed, so no late event or
        // paint can reach records that no longer exist.
        frame->Destroy();
        PumpUntilNoWindows();
        data.reset();
        ResetProgramState();
    }

    template <class Control>
    Control& Get(int id)
    {
        return controls->Get<Control>(id);
    }
    // Gives the live record, not a copy, so a test can prepare it directly and later see what the
    // controls stored. Both indexes must exist, as neither pointer is checked.
    CFilter& Node(int ch, int node) { return *data->GetOutput(ch)->GetBand(node); }

    void Select(int ch)
    {
        // The current output is kept twice, in the global and in the fixture's own variable that
        // was handed to the curve buttons. Both are set together, before the controls are
        // refreshed from the new output.
        g_nCurChannel = curChannel = ch;
        crossover->UpdateCrossoverControls();
    }
    void Type(int editId, const char* text) { TypeAndLeave(Get<CNumEdit>(editId), text); }
    wxString Text(int editId) { return Get<CNumEdit>(editId).Text(); }
    // A choice in a drop list as the popup leaves it: the row committed, then the list
    // posts it to the form.
    void Choose(int listId, int row)
    {
        auto& list = Get<CComBoxBtn>(listId);
        list.SetCurSel(row);
        list.OnDropListChoice(row);
        PumpEvents(30);
    }
    void Click(int id)
    {
        // The id must belong to a control of the form, since the pointer found is used unchecked.
        // Press and release hit the same central point, which makes them one click.
        wxWindow& button = *controls->Find(id);
        const wxPoint centre(button.GetSize().x / 2, button.GetSize().y / 2);
        Press(button, centre);
        Release(button, centre);
    }
    // Gives b the group number of a, so b leaves whatever group it was in. Other members of b's
    // former group stay where they are, and the order of the arguments matters once either is
    // already linked.
    void Link(int a, int b) { g_nLinkGroup[std::size_t(b)] = g_nLinkGroup[std::size_t(a)]; }

    ScopedFakeControlClock fake;
    wxFrame* frame = nullptr;
    wxPanel* form = nullptr;
    std::unique_ptr<CFormControls> controls;
    std::unique_ptr<CKTV_Data> data;
    int curChannel = 0;
    // Node numbers in the order the redraws were asked for. It is never cleared within a test, so
    // an expected list covers everything since set-up.
    std::vector<int> redraws;
    std::unique_ptr<CCrossoverControls> crossover;
    std::unique_ptr<CCurveButtons> curves;
    std::unique_ptr<CTenBandRows> rows;
};

TEST_F(CrossoverForm, ALoadShowsTheCurrentOutputsCrossoverAndSetsNothing)
{
    // Being online makes the pending checks below meaningful: a control that stored its value
    // while being filled would mark the record, whereas these preparations use NO_MARK and leave
    // it unmarked.
    g_bOnline = 1;
    Node(2, EQ_NODE_HPF).SetFreq(120, NO_MARK);
    Node(2, EQ_NODE_HPF).SetFamily(0, NO_MARK);
    Node(2, EQ_NODE_LPF).SetFreq(6300, NO_MARK);
    Node(2, EQ_NODE_LPF).SetSlope(7, NO_MARK);
    Select(2);
    EXPECT_EQ(Text(ID_HPF_EDIT), "120Hz");
    EXPECT_EQ(Text(ID_LPF_EDIT), "6300Hz");
    EXPECT_EQ(Get<CComBoxBtn>(ID_HPF_FAMILY).GetCurSel(), 0);
    EXPECT_EQ(Get<CComBoxBtn>(ID_LPF_SLOPE).GetLabel(), "OFF");
    EXPECT_FALSE(Node(2, EQ_NODE_HPF).IsPending());
    EXPECT_FALSE(Node(2, EQ_NODE_LPF).IsPending());
    EXPECT_TRUE(redraws.empty());
}

// The typed value is limited by the other filter's frequency. With the low pass at 5000, typing
// 8000 into the high pass stores 5000, and the edit is rewritten to show what was stored; the
// whole entry asks for one redraw.
TEST_F(CrossoverForm, AHighPassTypedAboveTheLowPassTakesTheLowPassFrequency)
{
    Node(0, EQ_NODE_LPF).SetFreq(5000, NO_MARK);
    Select(0);
    Type(ID_HPF_EDIT, "8000");
    EXPECT_EQ(Node(0, EQ_NODE_HPF).GetFreq(), 5000);
    EXPECT_EQ(Text(ID_HPF_EDIT), "5000Hz");
    EXPECT_EQ(redraws, (std::vector<int>{EQ_NODE_HPF}));
    // And the low pass typed below the high pass takes the high pass frequency.
    Type(ID_HPF_EDIT, "300");
    // The same limit from the other side: the high pass is now at 300, so 100 is raised to 300.
    Type(ID_LPF_EDIT, "100");
    EXPECT_EQ(Node(0, EQ_NODE_LPF).GetFreq(), 300);
    EXPECT_EQ(Text(ID_LPF_EDIT), "300Hz");
    // Equal frequencies stand.
    Type(ID_HPF_EDIT, "300");
    EXPECT_EQ(Node(0, EQ_NODE_HPF).GetFreq(), 300);
}

TEST_F(CrossoverForm, AClickIntoAFrequencyEditStoresItsValueAgain)
{
    g_bOnline = 1;
    Link(0, 1);
    Select(0);
    const int freq = Node(0, EQ_NODE_LPF).GetFreq();
    // Only the press is sent, with no typing and no release. The frequency stays equal, yet the
    // record counts as edited: it becomes pending on output 0 and on output 1, which is linked to
    // it, and a redraw is requested.
    Press(Get<CNumEdit>(ID_LPF_EDIT), wxPoint(3, 3));
    EXPECT_EQ(Node(0, EQ_NODE_LPF).GetFreq(), freq);
    EXPECT_TRUE(Node(0, EQ_NODE_LPF).IsPending());
    EXPECT_TRUE(Node(1, EQ_NODE_LPF).IsPending());
    EXPECT_EQ(redraws, (std::vector<int>{EQ_NODE_LPF}));
}

TEST_F(CrossoverForm, AChangeGoesUnchangedToTheLinkGroupOnly)
{
    g_bOnline = 1;
    Link(0, 1);
    // Output 1's low pass at 200 would hold a high pass of 1000 down to 200 if the limit were
    // applied again there. The test expects 1000, so the limit belongs to the edited output and
    // linked outputs take its result as it is.
    Node(1, EQ_NODE_LPF).SetFreq(200, NO_MARK);  // below what output 0 will send
    const int unlinked = Node(2, EQ_NODE_HPF).GetFreq();
    Select(0);
    Type(ID_HPF_EDIT, "1000");
    EXPECT_EQ(Node(0, EQ_NODE_HPF).GetFreq(), 1000);
    EXPECT_EQ(Node(1, EQ_NODE_HPF).GetFreq(), 1000);
    EXPECT_TRUE(Node(1, EQ_NODE_HPF).IsPending());
    EXPECT_EQ(Node(2, EQ_NODE_HPF).GetFreq(), unlinked);
    Choose(ID_LPF_FAMILY, 1);
    EXPECT_EQ(Node(0, EQ_NODE_LPF).GetFamily(), 1);
    EXPECT_EQ(Node(1, EQ_NODE_LPF).GetFamily(), 1);
    Choose(ID_LPF_SLOPE, 3);
    EXPECT_EQ(Node(1, EQ_NODE_LPF).GetSlope(), 3);
    // Output 2 is in no group with output 0, so it keeps the slope it started with, which must
    // differ from 3 for this check to tell anything.
    EXPECT_NE(Node(2, EQ_NODE_LPF).GetSlope(), 3);
}

// Every slope code has its own row and text; a choice stores the code it names.
struct SlopeCase {
    int code;
    const char* text;
};

class CrossoverSlopes : public CrossoverForm, public testing::WithParamInterface<SlopeCase> {};

// Goes both ways. First the code is put in the records and the lists must show its text; then the
// text's row is chosen and the record must hold the code.
TEST_P(CrossoverSlopes, EachCodeShowsItsTextAndEachTextStoresItsCode)
{
    const SlopeCase c = GetParam();
    Node(0, EQ_NODE_HPF).SetSlope(c.code, NO_MARK);
    Node(0, EQ_NODE_LPF).SetSlope(c.code, NO_MARK);
    Select(0);
    EXPECT_EQ(Get<CComBoxBtn>(ID_HPF_SLOPE).GetLabel(), c.text);
    EXPECT_EQ(Get<CComBoxBtn>(ID_LPF_SLOPE).GetLabel(), c.text);
    EXPECT_EQ(CCrossoverControls::SlopeText(c.code), c.text);
    // Moves the record away from the code under test, to 1 for code 0 and to 0 for the others.
    // Without this the final check would pass even if the choice stored nothing.
    Node(0, EQ_NODE_HPF).SetSlope(c.code == 0 ? 1 : 0, NO_MARK);
    Select(0);
    // A list row isn't taken to equal its code; SlopeRow translates one to the other.
    Choose(ID_HPF_SLOPE, CCrossoverControls::SlopeRow(c.code));
    EXPECT_EQ(Node(0, EQ_NODE_HPF).GetSlope(), c.code);
    EXPECT_EQ(Get<CComBoxBtn>(ID_HPF_SLOPE).GetLabel(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Codes, CrossoverSlopes,
                         testing::Values(SlopeCase{0, "12dB/Oct"}, SlopeCase{1, "18dB/Oct"}, SlopeCase{2, "24dB/Oct"},
                                         SlopeCase{3, "30dB/Oct"}, SlopeCase{4, "36dB/Oct"}, SlopeCase{5, "42dB/Oct"},
                                         SlopeCase{6, "48dB/Oct"}, SlopeCase{7, "OFF"}),
                         [](const testing::TestParamInfo<SlopeCase>& row) {
                             // Names each case by its code, such as Code7, because the texts
                             // contain a slash, which a test name can't hold.
                             return "Code" + std::to_string(row.param.code);
                         });

TEST_F(CrossoverForm, ALineButtonShowsAnotherOutputsCurveButNeverTheCurrentOnes)
{
    Select(0);
    Click(ID_CURVE_FIRST + 3);
    EXPECT_EQ(g_bCurveVisible[3], 1);
    EXPECT_EQ(Get<CXPButton>(ID_CURVE_FIRST + 3).GetState(), 1);
    // No single node has changed when a whole curve is switched, so the request carries
    // EQ_NODE_NONE.
    EXPECT_EQ(redraws, (std::vector<int>{EQ_NODE_NONE}));
    Click(ID_CURVE_FIRST + 3);
    EXPECT_EQ(g_bCurveVisible[3], 0);
    EXPECT_EQ(Get<CXPButton>(ID_CURVE_FIRST + 3).GetState(), 0);
    // The current output's own button changes nothing; once another output is current it
    // toggles.
    Click(ID_CURVE_FIRST + 0);
    EXPECT_EQ(g_bCurveVisible[0], 0);
    // Still the two requests from the clicks on button 3: the click on the current output's own
    // button asked for none.
    EXPECT_EQ(redraws.size(), 2u);
    Select(5);
    Click(ID_CURVE_FIRST + 0);
    EXPECT_EQ(g_bCurveVisible[0], 1);
}

TEST_F(CrossoverForm, ARoutingButtonRoutesAnInputFullyOnOrOff)
{
    // Inputs 0 and 9 start at partial levels, 37 and 55. The first press takes each to 100 rather
    // than to 0, so a button doesn't treat a partial level as fully on; a second press on input 0
    // then gives 0.
    std::uint8_t row[MIX_INPUT_COUNT] = {37, 0, 0, 0, 0, 0, 0, 0, 0, 55, 0, 0};
    data->GetOutput(4)->SetMix(row);
    data->GetOutput(4)->SetMix2(row);
    curves->OnRoutingButton(RoutingButtonId(4, 0));
    EXPECT_EQ(data->GetOutput(4)->GetMix()[0], 100);
    curves->OnRoutingButton(RoutingButtonId(4, 0));
    EXPECT_EQ(data->GetOutput(4)->GetMix()[0], 0);
    curves->OnRoutingButton(RoutingButtonId(4, 9));  // a second-mix input
    EXPECT_EQ(data->GetOutput(4)->GetMix()[9], 100);
    // Outputs 8..11 do not exist.
    curves->OnRoutingButton(RoutingButtonId(9, 0));
    // The button exists on the form although its output doesn't, so the call must leave it unlit.
    EXPECT_EQ(Get<CXPButton>(RoutingButtonId(9, 0)).GetState(), 0);
}

// The view's part: the graph's notice of a crossover reaches the crossover controls, of a
// band the pair copy.
class GraphDragToForm : public CrossoverForm {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the graph is a child of the form and draws
        // from the data made there.
        CrossoverForm::SetUp();
        graph = new CFStatic(form, ID_GRAPH, wxPoint(237, 180), wxSize(982, 257));
        // Decides by node which object takes over. Crossover nodes go to the crossover controls,
        // which update the edit and the link group; other nodes are copied to the pair partner.
        form->Bind(EVT_EQ_CURVE_CHANGED, [this](CControlEvent& e) {
            const int node = int(e.GetWParam());
            if (node == EQ_NODE_HPF || node == EQ_NODE_LPF)
                crossover->OnGraphCrossoverChanged(node);
            else
                rows->CopyBandToPairPartner(node);
        });
        graph->SetOwner(form);
        graph->AttachData(data.get());
        // The controls and the graph each keep their own idea of the current output, so both are
        // pointed at output 0.
        Select(0);
        graph->SelectOutputChannel(0);
        graph->SetMode(EQ_GRAPH_OUTPUT);
    }
    // Drags a node's marker by an offset in graph pixels. The start point is read once from the
    // marker's rectangle, so tests that change a node directly redraw the graph first. The pointer
    // hovers before it presses, as a real one would, and moves in two steps: for dx 150 it passes
    // 75 and then reaches 150.
    void DragHandle(const CFilter& node, int dx, int dy)
    {
        const CPoint c = node.GetMarkerRect().CenterPoint();
        const wxPoint from(c.x, c.y), to(c.x + dx, c.y + dy);
        SendMouse(*graph, wxEVT_MOTION, from);
        Press(*graph, from);
        MoveHeld(*graph, wxPoint(from.x + dx / 2, from.y + dy / 2));
        MoveHeld(*graph, to);
        Release(*graph, to);
    }

    CFStatic* graph = nullptr;
};

TEST_F(GraphDragToForm, TheHighPassHandlesFinalFrequencyReachesTheEditAndTheLinkGroup)
{
    Link(0, 1);
    Node(0, EQ_NODE_HPF).SetFreq(100, NO_MARK);
    // Puts the low pass far above the handle, so that it doesn't cut the drag short.
    Node(0, EQ_NODE_LPF).SetFreq(20000, NO_MARK);
    const int family = Node(0, EQ_NODE_HPF).GetFamily(), slope = Node(0, EQ_NODE_HPF).GetSlope();
    crossover->UpdateCrossoverControls();
    graph->Redraw(EQ_NODE_NONE);
    DragHandle(Node(0, EQ_NODE_HPF), 150, 0);
    // The exact frequency depends on the graph's scale, so the test takes the stored value as the
    // reference and only demands that it has clearly risen from 100.
    const int dragged = Node(0, EQ_NODE_HPF).GetFreq();
    ASSERT_GT(dragged, 300);
    // The release delivered it: no tick needed.
    EXPECT_EQ(Text(ID_HPF_EDIT), wxString::Format("%dHz", dragged));
    EXPECT_EQ(Node(1, EQ_NODE_HPF).GetFreq(), dragged);
    EXPECT_EQ(Node(0, EQ_NODE_HPF).GetFamily(), family);
    EXPECT_EQ(Node(0, EQ_NODE_HPF).GetSlope(), slope);
}

TEST_F(GraphDragToForm, ABandDragReachesThePairPartnerOnlyWhenThePairIsLinked)
{
    // One number serves for three outputs: the checks rely on outputs 0, 1 and 3 starting with the
    // same frequency in this band.
    const int before = Node(1, 12).GetFreq();
    DragHandle(Node(0, 12), 40, -40);
    EXPECT_NE(Node(0, 12).GetFreq(), before);
    EXPECT_EQ(Node(1, 12).GetFreq(), before);
    Get<CBitButton>(ID_PAIR_12).SetCheck(1);
    // This drag starts where the first one ended. The partner missed that first drag, yet must end
    // equal to output 0, which shows that the band's values are copied whole and not shifted by
    // the same amount.
    DragHandle(Node(0, 12), 30, -10);
    EXPECT_EQ(Node(1, 12).GetFreq(), Node(0, 12).GetFreq());
    EXPECT_EQ(Node(1, 12).GetGainPos(), Node(0, 12).GetGainPos());
    EXPECT_EQ(Node(1, 12).GetQIndex(), Node(0, 12).GetQIndex());
    // Another pair's output is not touched.
    EXPECT_EQ(Node(3, 12).GetFreq(), before);
}

TEST_F(GraphDragToForm, ABandwidthDragGivesThePairPartnerTheBandsFrequencyQAndGainMarkedForSending)
{
    g_bOnline = 1;  // edits are marked for sending only while online
    // The partner's band differs from the dragged one in all three values.
    Node(0, 12).SetGainPos(260);
    Node(0, 12).SetQIndex(100);
    Node(1, 12).SetFreq(4000, NO_MARK);
    Node(1, 12).SetQIndex(220);
    Node(1, 12).SetGainPos(150);
    graph->Redraw(EQ_NODE_NONE);
    Get<CBitButton>(ID_PAIR_12).SetCheck(1);
    const int qBefore = Node(0, 12).GetQIndex();

    // Over the band its bandwidth handles show; the high one is dragged outwards.
    const CPoint centre = Node(0, 12).GetMarkerRect().CenterPoint();
    SendMouse(*graph, wxEVT_MOTION, wxPoint(centre.x, centre.y));
    const CPoint grip = Node(0, 12).GetHighHandleRect().CenterPoint();
    const wxPoint from(grip.x, grip.y);
    // The pointer must move from the band's centre on to the grip before the press, so that the
    // graph finds the handle under it and not the marker, which would change the frequency
    // instead.
    SendMouse(*graph, wxEVT_MOTION, from);
    Press(*graph, from);
    MoveHeld(*graph, from + wxPoint(20, 0));
    MoveHeld(*graph, from + wxPoint(50, 0));
    Release(*graph, from + wxPoint(50, 0));

    // Stops here if the drag missed the handle, since the comparisons below would then say nothing
    // about a bandwidth change.
    ASSERT_NE(Node(0, 12).GetQIndex(), qBefore) << "the drag changed the band's Q";
    EXPECT_EQ(Node(1, 12).GetQIndex(), Node(0, 12).GetQIndex());
    EXPECT_EQ(Node(1, 12).GetFreq(), Node(0, 12).GetFreq());
    EXPECT_EQ(Node(1, 12).GetGainPos(), Node(0, 12).GetGainPos());
    EXPECT_TRUE(Node(1, 12).IsPending()) << "the partner's band waits to be sent";
    EXPECT_FALSE(Node(3, 12).IsPending()) << "another pair's output is not touched";
}

TEST_F(CrossoverForm, ABypassedTenBandRowShowsZeroDecibels)
{
    Node(0, 4).SetGainPos(260);
    Select(0);
    // Links outputs 0 and 1, which is why one toggle must bypass band 4 on both.
    Get<CBitButton>(ID_PAIR_12).SetCheck(1);
    rows->ToggleEqRowBypass(4);
    EXPECT_TRUE(Node(0, 4).IsBypassed());
    EXPECT_TRUE(Node(1, 4).IsBypassed());
    // The row's controls have consecutive ids, so row 4 has its spin at 2376 and its button at
    // 2325. Position 200 is the zero-decibel place on the spin's scale, shown in place of the
    // gain.
    EXPECT_EQ(Get<CNumSpin>(2372 + 4).GetPos(), 200);
    EXPECT_EQ(Get<CBitButton>(2321 + 4).GetCheck(), 1);
    rows->ToggleEqRowBypass(4);
    EXPECT_FALSE(Node(0, 4).IsBypassed());
    // The gain set at the start, 260, comes back when the bypass ends, so bypassing changes what
    // the spin shows without losing the band's own gain.
    EXPECT_EQ(Get<CNumSpin>(2372 + 4).GetPos(), 260);
}

}  // namespace
