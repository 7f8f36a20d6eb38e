/*
 * Switches the form between two arrangements of outputs 4 and 5. Both entry points share the
 * picture choice and the ending of the 4/5 link, which goes through CChannelLinking so that groups
 * and buttons change together. SetCh56Mode acts on a choice and edits filters, while
 * OnCh56ModeMessage follows g_wModelSelect and leaves them alone.
 */
#include "editing/Ch56Layout.h"

#include <wx/window.h>

#include "controls/XPButton.h"
#include "editing/ChannelLinkHost.h"
#include "editing/ChannelLinking.h"
#include "editing/FormControls.h"
#include "editing/FormSkin.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

constexpr int CENTRE_OUTPUT = 4, SUB_OUTPUT = 5;
constexpr int ONE_CHANNEL_MODEL = 255;  // g_wModelSelect of the centre-and-sub layout
// The speaker pictures and delay edits that the processor's layout value shows.
constexpr int LAYOUT_PICTURES[] = {2703, 2705};
constexpr int LAYOUT_DELAY_EDITS[] = {2584, 2585};
constexpr int OWN_NODE_ONLY = 0;
constexpr int NO_NODE = -1;

struct LayoutSkins {
    Skin centre;
    Skin sub;
};

// By layout (one, two) and language (Chinese, English).
const LayoutSkins LAYOUT_SKINS[2][2] = {
    {{{427, 427, 427, 407, 417, 417}, {428, 428, 428, 408, 418, 418}},
     {{327, 327, 327, 307, 317, 317}, {328, 328, 328, 308, 318, 318}}},
    {{{537, 537, 537, 536, 535, 535}, {540, 540, 540, 539, 538, 538}},
     {{543, 543, 543, 542, 541, 541}, {546, 546, 546, 545, 544, 544}}},
};

// A centre output crosses over as a mid speaker, a left sub as a sub.
struct Crossover {
    int highPassHz;
    int lowPassHz;
};
constexpr Crossover ONE_CHANNEL_CROSSOVER{256, 2000};
constexpr Crossover TWO_CHANNEL_CROSSOVER{20, 500};

void SetCutOff(CKTV_OutData& output, int node, int hz)
{
    output.EditNode(
        node, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); }, OWN_NODE_ONLY);
}

}  // namespace

CCh56Layout::CCh56Layout(const CFormControls& controls, IChannelLinkHost& host, CChannelLinking& linking)
    : m_Controls(controls),
      m_Host(host),
      m_Linking(linking)
{
}

void CCh56Layout::ShowLayoutPictures(bool two)
{
    // Two channels in English give LAYOUT_SKINS[1][1]: the centre button starts at picture 543,
    // the sub button at 546.
    const LayoutSkins& skins = LAYOUT_SKINS[two ? 1 : 0][g_bChinese ? 0 : 1];
    SkinXP(m_Controls, ID_SELECT_FIRST + CENTRE_OUTPUT, skins.centre);
    SkinXP(m_Controls, ID_SELECT_FIRST + SUB_OUTPUT, skins.sub);
    m_Controls.Find(ID_LINK_56)->Show(two);
}

void CCh56Layout::EndSubLink()
{
    // The button state is tested first because UnlinkPair puts both outputs back in their own
    // groups, which would also drop a group chosen from the lists.
    if (m_Controls.Get<CXPButton>(ID_LINK_56).GetState())
        m_Linking.UnlinkPair(CENTRE_OUTPUT, SUB_OUTPUT, ID_LINK_56);
}

void CCh56Layout::SetCh56Mode(int bTwo)
{
    ShowLayoutPictures(bTwo != 0);
    if (!bTwo)
        EndSubLink();
    if (CKTV_OutData* centre = g_pOutData[CENTRE_OUTPUT]) {
        // Output 4 gets 256 to 2000 Hz as a centre and 20 to 500 Hz as a left sub; output 5 is not
        // edited.
        const Crossover& crossover = bTwo ? TWO_CHANNEL_CROSSOVER : ONE_CHANNEL_CROSSOVER;
        SetCutOff(*centre, centre->GetHpfIndex(), crossover.highPassHz);
        SetCutOff(*centre, centre->GetLpfIndex(), crossover.lowPassHz);
    }
    // The crossover controls and the graph show the current output, so they need refreshing only
    // when that is output 4.
    if (g_nCurChannel == CENTRE_OUTPUT) {
        m_Host.UpdateCrossoverControls();
        m_Host.RedrawGraph(NO_NODE);
    }
}

void CCh56Layout::OnCh56ModeMessage()
{
    const bool two = g_wModelSelect != ONE_CHANNEL_MODEL;
    m_Host.SetCh56Two(two ? 1 : 0);
    // These pictures show in either layout; only the delay edits depend on it.
    for (int id : LAYOUT_PICTURES)
        m_Controls.Find(id)->Show();
    for (int id : LAYOUT_DELAY_EDITS)
        m_Controls.Find(id)->Show(two);
    ShowLayoutPictures(two);
    if (!two)
        EndSubLink();
}
