// The response graph, the crossover controls and the Line buttons in the running program:
// the slope lists after start-up, a drag of the "Hi" handle reaching the crossover edit
// and the linked output on release, a band drag reaching the linked output, the final
// value of a drag reaching the link group when the channel changes before the next tick,
// and the Line buttons that show other outputs' curves but never the current one's.

#include <gtest/gtest.h>

#include <vector>

#include "app/CarvelaView.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "editing/FStatic.h"
#include "gui/GuiSupport.h"
#include "gui/MainViewRig.h"
#include "gui/MouseDrive.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

class MainViewGraphTest : public MainViewRig {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MainViewRig::SetUp());
        graph = dynamic_cast<CFStatic*>(view->Controls().Find(ID_GRAPH));
        ASSERT_NE(graph, nullptr);
    }

    CFilter& Node(int ch, int node) { return *view->m_pKtvData->GetOutput(ch)->GetBand(node); }
    wxPoint Centre(const CFilter& node)
    {
        const CPoint c = node.GetMarkerRect().CenterPoint();
        return {c.x, c.y};
    }
    void Link(int a, int b) { g_nLinkGroup[std::size_t(b)] = g_nLinkGroup[std::size_t(a)]; }
    // Over the handle, pressed, moved there with the button held; not released.
    void Hold(const CFilter& node, const wxPoint& to)
    {
        const wxPoint from = Centre(node);
        SendMouse(*graph, wxEVT_MOTION, from);
        Press(*graph, from);
        MoveHeld(*graph, wxPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        MoveHeld(*graph, to);
    }
    void Click(int id)
    {
        wxWindow& button = *view->Controls().Find(id);
        Press(button, wxPoint(2, 2));
        Release(button, wxPoint(2, 2));
        PumpEvents(20);
    }

    CFStatic* graph = nullptr;
};

TEST_F(MainViewGraphTest, BothSlopeListsOfferEverySlopeAndShowTheCurrentOnes)
{
    for (int list : {ID_HPF_SLOPE, ID_LPF_SLOPE}) {
        const CDropList& rows = Get<CComBoxBtn>(list).DropModel().List();
        ASSERT_EQ(rows.GetCount(), 8) << list;
        EXPECT_EQ(rows.GetItem(0).text, "12dB/Oct");
        EXPECT_EQ(rows.GetItem(7).text, "OFF");
    }
    EXPECT_EQ(Get<CComBoxBtn>(ID_HPF_SLOPE).GetCurSel(), Node(0, EQ_NODE_HPF).GetSlope());
    EXPECT_EQ(Get<CComBoxBtn>(ID_LPF_SLOPE).GetCurSel(), Node(0, EQ_NODE_LPF).GetSlope());
}

TEST_F(MainViewGraphTest, TheHiHandlesFinalFrequencyReachesTheEditAndTheLinkedOutput)
{
    Link(0, 1);
    CFilter& hpf = Node(0, EQ_NODE_HPF);
    const int slope = hpf.GetSlope();
    const wxPoint at = Centre(hpf);
    Hold(hpf, wxPoint(at.x + 200, at.y));
    Release(*graph, wxPoint(at.x + 200, at.y));
    const int dragged = hpf.GetFreq();
    ASSERT_GT(dragged, 60);  // two thirds of a decade up from 20 Hz
    EXPECT_EQ(Get<CNumEdit>(ID_HPF_EDIT).TextUtf8(), std::to_string(dragged) + "Hz");
    EXPECT_EQ(Node(1, EQ_NODE_HPF).GetFreq(), dragged);
    EXPECT_EQ(hpf.GetSlope(), slope);
}

TEST_F(MainViewGraphTest, ABandsFinalValueReachesTheLinkGroupAlsoWhenTheChannelChangesFirst)
{
    Link(0, 2);
    CFilter& band = Node(0, 14);
    const wxPoint at = Centre(band);
    Hold(band, wxPoint(at.x + 40, at.y - 50));
    // Before any tick, the form moves to CH2, then the button goes up over there.
    Click(ID_SELECT_FIRST + 1);
    Release(*graph, wxPoint(at.x + 40, at.y - 50));
    EXPECT_EQ(g_nCurChannel, 1);
    EXPECT_EQ(Node(2, 14).GetFreq(), band.GetFreq());
    EXPECT_EQ(Node(2, 14).GetGainPos(), band.GetGainPos());
    EXPECT_NE(band.GetGainPos(), 200);
    // The band of the channel now shown was not touched.
    EXPECT_EQ(Node(1, 14).GetGainPos(), 200);
}

TEST_F(MainViewGraphTest, LineButtonsShowOtherOutputsCurvesNeverTheCurrentOnes)
{
    Click(ID_CURVE_FIRST + 4);
    EXPECT_EQ(g_bCurveVisible[4], 1);
    EXPECT_EQ(Get<CXPButton>(ID_CURVE_FIRST + 4).GetState(), 1);
    Click(ID_CURVE_FIRST + 0);  // the current output's
    EXPECT_EQ(g_bCurveVisible[0], 0);
    EXPECT_EQ(Get<CXPButton>(ID_CURVE_FIRST + 0).GetState(), 1);
    Click(ID_CURVE_FIRST + 4);
    EXPECT_EQ(g_bCurveVisible[4], 0);
}

}  // namespace
