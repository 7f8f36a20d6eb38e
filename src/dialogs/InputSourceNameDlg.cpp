/*
 * Asks for one name in a modal dialog and writes it back to the caller's string only on OK. The
 * caller hands over the string with SetNameBuffer, then runs DoModal; OnInitDialog copies the text
 * into the edit as the dialog opens.
 */
#include "dialogs/InputSourceNameDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editing/PresetSlots.h"
#include "model/SharedDefine.h"
#include "res/InputSourceNameDlgMap.h"
#include "res/SharedObjects.h"

CInputSourceNameDlg* CInputSourceNameDlg::s_pOpen = nullptr;

namespace {

wxRect RectOf(int id)
{
    return DialogRectOf(INPUT_NAME_DLG_CONTROLS, id);
}

}  // namespace

CInputSourceNameDlg::CInputSourceNameDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("请输入音效名"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetClientSize(SizeOf(INPUT_NAME_DLG_SIZE));
    SetBackgroundColour(g_brDialogBack.GetColour());
    m_pLabel = new wxStaticText(this, IDC_NAME_LABEL, wxEmptyString, RectOf(IDC_NAME_LABEL).GetPosition(),
                                RectOf(IDC_NAME_LABEL).GetSize());
    m_pEdit = new wxTextCtrl(this, IDC_NAME_EDIT, wxEmptyString, RectOf(IDC_NAME_EDIT).GetPosition(),
                             RectOf(IDC_NAME_EDIT).GetSize());
    // IDC_NAME_OK only finds the place in the table; the button itself carries wxID_OK.
    m_pOk = new wxButton(this, wxID_OK, wxString::FromUTF8("确定"), RectOf(IDC_NAME_OK).GetPosition(),
                         RectOf(IDC_NAME_OK).GetSize());
    m_pCancel = new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消"), RectOf(IDC_NAME_CANCEL).GetPosition(),
                             RectOf(IDC_NAME_CANCEL).GetSize());
    m_pOk->SetDefault();
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pLabel, m_pEdit, m_pOk, m_pCancel})
        control->SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    m_pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    m_pCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    // Esc and the close box then act as a click on Cancel.
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

void CInputSourceNameDlg::SetNameBuffer(std::string* name, int capacity)
{
    // Only the pointer is kept, so the string must outlive DoModal. With null the edit starts
    // empty and OK stores nothing.
    m_pName = name;
    m_nCapacity = capacity;
}

int CInputSourceNameDlg::DoModal()
{
    // Checked before ShowModal, which does not return until the user is done; a lock held here
    // would stay held all that time.
    AssertNoCommLockHeld();
    s_pOpen = this;
    const int result = ShowModal();
    s_pOpen = nullptr;
    return result;
}

void CInputSourceNameDlg::OnInitDialog()
{
    m_pLabel->SetLabel(wxString::FromUTF8(LangText("音效组名:", "Source Name:")));
    m_pEdit->ChangeValue(m_pName ? wxString::FromUTF8(*m_pName) : wxString());
    m_pEdit->SetFocus();
    m_pEdit->SetInsertionPointEnd();
}

void CInputSourceNameDlg::OnOK()
{
    // The limit counts UTF-8 bytes, not characters: a capacity of 16 leaves 15 bytes, room for
    // five Chinese characters of three bytes each.
    if (m_pName && m_nCapacity > 0)
        *m_pName = CutToBytes(m_pEdit->GetValue().utf8_string(), std::size_t(m_nCapacity - 1));
    EndModal(wxID_OK);
}

void CInputSourceNameDlg::OnCancel()
{
    EndModal(wxID_CANCEL);
}
