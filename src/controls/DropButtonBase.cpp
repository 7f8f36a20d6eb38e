/*
 * Connects the rows and selection rules in the model with a popup window made on demand. MakePopup
 * records the settings, DropWindow creates the window from them at first need, and ShowDropList
 * asks the model for the rectangle and shows the popup there. Selections reach the owner window
 * through PostSelection, while a close without a choice is undone in the model by
 * OnDropListClosed.
 */
#include "controls/DropButtonBase.h"

#include <wx/display.h>

#include "controls/ControlEvents.h"
#include "controls/DropListBox.h"
#include "controls/DropWnd.h"
#include "res/RectConvert.h"

CDropButtonBase::CDropButtonBase(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
    SetTakesFocus(true);
    Bind(wxEVT_KEY_DOWN, &CDropButtonBase::OnKeyDown, this);
}

CDropButtonBase::~CDropButtonBase()
{
    if (m_pPopup)
        m_pPopup->Destroy();
}

void CDropButtonBase::MakePopup(wxWindow* owner, int notifyId, const wxFont& rowFont)
{
    if (m_pPopup)
        m_pPopup->Destroy();
    // Clearing the pointer makes the next DropWindow call build a fresh popup with the new font.
    m_pPopup = nullptr;
    m_bPopupWanted = true;
    m_rowFont = rowFont;
    // The width is sampled here; resizing the button later does not update it by itself.
    m_model.SetListWidth(GetClientSize().x);
    m_pOwner = owner;
    m_nNotifyId = notifyId;
}

CDropWnd* CDropButtonBase::DropWindow()
{
    if (!m_pPopup && m_bPopupWanted) {
        m_pPopup = new CDropWnd(this, *this);
        m_pPopup->List().SetRowFont(m_rowFont);
    }
    return m_pPopup;
}

int CDropButtonBase::AddString(const wxString& text)
{
    // The model stores UTF-8 text; ShowCaption converts it back.
    return m_model.List().AddString(text.utf8_string());
}

int CDropButtonBase::InsertString(int index, const wxString& text)
{
    return m_model.List().InsertString(index, text.utf8_string());
}

void CDropButtonBase::ResetContent()
{
    m_model.ResetContent();
    if (m_pPopup)
        m_pPopup->List().RowsChanged();
}

void CDropButtonBase::SetCurSel(int index)
{
    // A refused index returns before the caption or the list is touched.
    if (!m_model.SetCurSel(index))
        return;
    ShowCaption();
    if (IsDropListShown())
        m_pPopup->List().RowsChanged();
}

void CDropButtonBase::ShowCaption()
{
    SetLabel(wxString::FromUTF8(m_model.GetCaption()));
    RedrawNow();
}

void CDropButtonBase::ShowDropList()
{
    // This call also creates the popup, so m_pPopup can be used below.
    if (!DropWindow())
        return;
    const int display = wxDisplay::GetFromWindow(this);
    // A button lying on no display gives wxNOT_FOUND; display 0 then supplies the work area.
    const wxRect workArea = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    const wxRect button(ClientToScreen(wxPoint(0, 0)), GetClientSize());
    // Both rectangles are in screen coordinates, as the popup is placed on the screen and not
    // inside the button's parent.
    const CRect popup = m_model.Open(ToCRect(button), ToCRect(workArea));
    m_pPopup->ShowAt(ToWxRect(popup));
}

bool CDropButtonBase::IsDropListShown() const
{
    return m_pPopup && m_pPopup->IsOpen();
}

void CDropButtonBase::HideDropList()
{
    if (IsDropListShown())
        m_pPopup->CloseWithoutChoice();
}

void CDropButtonBase::FocusList()
{
    if (IsDropListShown() && !m_pPopup->List().HasFocus())
        m_pPopup->List().SetFocus();
}

void CDropButtonBase::OnDropListClosed()
{
    m_model.CloseWithoutChoice();
    RedrawNow();
}

void CDropButtonBase::PostSelection(int index)
{
    // Without an explicit owner the parent gets the notice; with neither, nothing is posted.
    if (wxWindow* owner = m_pOwner ? m_pOwner : GetParent())
        PostToWindow(*owner, *this, EVT_COMBOBTN_SELCHANGE, m_nNotifyId, index);
}

// While the popup is open the keys reach the list, whichever of the two has the focus.
void CDropButtonBase::OnKeyDown(wxKeyEvent& event)
{
    if (IsDropListShown())
        m_pPopup->List().GetEventHandler()->ProcessEvent(event);
    else
        event.Skip();
}
