/*
 * Both button handlers end in DoSelectChannel, which takes the marks off the old output before it
 * puts them on the new one. A speaker picture is translated to a role first, and the role to an
 * output that holds it. The current index is kept twice, in the view's m_nCurChannel and in the
 * global g_nCurChannel, and both are set before m_OnSelected runs, so the callback may read
 * either.
 */
#include "editing/ChannelSelection.h"

#include <cstdint>

#include "controls/BtnPng.h"
#include "controls/XPButton.h"
#include "editing/FormControls.h"
#include "editing/LinkPairs.h"
#include "editing/SpeakerRoles.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

// The picture that stands for output ch's role, or 0.
int PictureOfChannel(int ch)
{
    return GetPictureButtonId(g_ChannelType[std::size_t(ch)]);
}

// The output roles as the speaker pictures look them up.
std::uint8_t OutputRole(int ch)
{
    return g_ChannelType[std::size_t(ch)];
}

// The page of the output channels: the only page the form has.
constexpr int OUTPUT_PAGE = 3;

}  // namespace

CChannelSelection::CChannelSelection(const CFormControls& controls, int& curChannel)
    : m_Controls(controls),
      m_nCurChannel(curChannel)
{
}

bool CChannelSelection::IsOn(int buttonId) const
{
    return m_Controls.Get<CXPButton>(buttonId).GetState() != 0;
}

void CChannelSelection::SetSelectButton(int ch, unsigned state)
{
    m_Controls.Get<CXPButton>(ID_SELECT_FIRST + ch).SetState(state);
}

int CChannelSelection::LinkedPartner(int ch)
{
    return PairPartner(ch, g_LinkPair);
}

void CChannelSelection::DoSelectChannel(int ch)
{
    if (ch < 0 || ch >= OUTPUT_COUNT)
        return;
    // All pictures are cleared, not just the old output's: if its role changed since it was
    // selected, g_ChannelType would no longer lead to the picture that is still checked.
    for (int k = 0; k < SPEAKER_POSITIONS; ++k)
        m_Controls.Get<CBtnPng>(ID_PICTURE_FIRST + k).SetCheck(false);

    const int previous = m_nCurChannel;
    const bool linkAll = IsOn(ID_LINK_ALL);
    const bool pairLink = IsOn(ID_LINK_PAIRS);
    if (previous >= 0 && previous < OUTPUT_COUNT) {
        // The current output's curve button is lit whatever g_bCurveVisible says, so on leaving it
        // the button goes back to the stored flag.
        m_Controls.Get<CXPButton>(ID_CURVE_FIRST + previous).SetState(g_bCurveVisible[std::size_t(previous)] ? 1 : 0);
        if (!linkAll)
            SetSelectButton(previous, 0);
        // The old pair must go dark before the new one is lit. With 0 and 1 linked and 0 current,
        // selecting 1 turns both off here and both on again below; in the opposite order both
        // would end dark.
        if (pairLink)
            if (const int partner = LinkedPartner(previous); partner >= 0) {
                SetSelectButton(previous, 0);
                SetSelectButton(partner, 0);
            }
    }

    m_nCurChannel = ch;
    if (const int picture = PictureOfChannel(ch))
        m_Controls.Get<CBtnPng>(picture).SetCheck(true);
    m_Controls.Get<CXPButton>(ID_CURVE_FIRST + ch).SetState(1);
    if (!linkAll)
        SetSelectButton(ch, 1);
    if (pairLink)
        if (const int partner = LinkedPartner(ch); partner >= 0)
            SetSelectButton(partner, 1);
    g_nCurPage = OUTPUT_PAGE;
    g_nCurChannel = ch;
    if (m_OnSelected)
        m_OnSelected(ch);
}

void CChannelSelection::ResetLinkControls(CKTV_Data& data)
{
    data.InitLinkTable();
    for (int k = 0; k < OUTPUT_COUNT; ++k)
        if (k != g_nCurChannel)
            SetSelectButton(k, 0);
    for (int id : {ID_LINK_PAIRS, ID_LINK_34, ID_LINK_56, ID_LINK_ALL})
        m_Controls.Get<CXPButton>(id).SetState(0);
    for (int i = 0; i < OUTPUT_COUNT; ++i)
        m_Controls.Find(ID_TYPE_FIRST + i)->Enable();
    m_Controls.Find(ID_LEVEL_LIST)->Show();
}

void CChannelSelection::OnChannelButton(int k)
{
    // DoSelectChannel does not make this test itself: called with the current output, it repeats
    // the whole update and the callback.
    if (k != m_nCurChannel)
        DoSelectChannel(k);
}

void CChannelSelection::OnSpeakerPictureButton(int pictureId)
{
    // The spot between the rear doors has no role of its own; it stands for output 5.
    constexpr int REAR_CENTRE_PICTURE = ID_PICTURE_FIRST + 7, REAR_CENTRE_OUTPUT = 5;
    if (pictureId == REAR_CENTRE_PICTURE) {
        if (m_nCurChannel != REAR_CENTRE_OUTPUT)
            DoSelectChannel(REAR_CENTRE_OUTPUT);
        return;
    }
    const std::uint8_t role = PictureButtonRole(pictureId);
    // Role 0 means no speaker, so a search for it could select an output that has none.
    if (!role)
        return;
    std::uint8_t roles[OUTPUT_COUNT];
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        roles[ch] = OutputRole(ch);
    if (const auto channel = FindChannelByType(role, roles))
        DoSelectChannel(*channel);
}
