/*
 * Keeps a drop-list button's caption, popup and committed row in step over a CDropList. Open sizes
 * and places the popup, after which OnListSelChange takes a choice or CloseWithoutChoice returns
 * the selection to the committed row. SetCurSel and Wheel commit a row directly and do not need
 * the popup.
 */
#include "controls/logic/ComBoxModel.h"

#include <algorithm>

int DropListHeight(int rows, int rowHeight, int dropHeight)
{
    if (rows > 0 && rows * rowHeight < dropHeight)
        return rows * rowHeight;
    return dropHeight;
}

CRect PlaceDropList(const CRect& button, const CRect& workArea, int listWidth, int listHeight)
{
    CRect below{button.left, button.bottom - 1, button.left + listWidth, button.bottom + listHeight};
    if (below.bottom <= workArea.bottom)
        return below;
    return {button.left, button.top - listHeight, button.left + listWidth, button.top};
}

bool CComBoxModel::SetCurSel(int index)
{
    if (!m_list.Commit(index))
        return false;
    ShowCommittedCaption();
    return true;
}

void CComBoxModel::ShowCommittedCaption()
{
    // GetItem throws when no row is committed, so callers commit an existing row first.
    m_strCaption = m_list.GetItem(m_list.GetCommitted()).text;
}

CRect CComBoxModel::Open(const CRect& button, const CRect& workArea)
{
    const int height = DropListHeight(m_list.GetCount(), m_list.GetRowHeight(), m_nDropHeight);
    m_rcPopup = PlaceDropList(button, workArea, m_nListWidth, height);
    // The view height has to be set before EnsureVisible, which uses it to work out how many rows
    // fit.
    m_list.SetViewHeight(m_rcPopup.Height());
    m_list.EnsureVisible(m_list.GetCurSel());
    m_bOpen = true;
    return m_rcPopup;
}

bool CComBoxModel::PopupContains(int x, int y) const
{
    return x >= m_rcPopup.left && x < m_rcPopup.right && y >= m_rcPopup.top && y < m_rcPopup.bottom;
}

std::optional<int> CComBoxModel::OnListSelChange(bool pointerInPopup)
{
    const int index = m_list.GetCurSel();
    if (!m_list.HasRow(index) || m_list.GetItem(index).separator)
        return std::nullopt;
    if (!pointerInPopup) {
        CloseWithoutChoice();
        return std::nullopt;
    }
    m_bOpen = false;
    m_list.Commit(index);
    m_list.SetLastSel(index);
    ShowCommittedCaption();
    return index;
}

void CComBoxModel::CloseWithoutChoice()
{
    m_bOpen = false;
    m_list.RestoreCommitted();
}

std::optional<int> CComBoxModel::Wheel(int delta)
{
    // Turns add up to a full step and any excess is dropped: three turns of 50 give 50, 100, then
    // 120 after clamping, which makes one step and starts again from 0.
    m_nWheel = std::clamp(m_nWheel + delta, -WHEEL_STEP, WHEEL_STEP);
    if (m_list.GetCount() == 0 || (m_nWheel != -WHEEL_STEP && m_nWheel != WHEEL_STEP))
        return std::nullopt;
    const int current = m_list.GetCurSel();
    const int next = m_nWheel < 0 ? std::min(current + 1, m_list.GetCount() - 1) : std::max(current - 1, 0);
    m_nWheel = 0;
    SetCurSel(next);
    return next;
}
