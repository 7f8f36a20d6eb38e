/*
 * Builds the child windows of a form from the rows of a table and records them by id. The
 * constructor passes each row to CreateControl, which picks the class, then hides the control if
 * the row says so and enters it in the map that Find reads. A row that yields no control leaves
 * its id absent until Add supplies one.
 */
#include "editing/FormControls.h"

#include <wx/stattext.h>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/BtnPng.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/ComBoxBtn.h"
#include "controls/EnTabCtrl.h"
#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/MyProgressCtrl.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "controls/TransparentStatic.h"
#include "controls/XPButton.h"
#include "res/FormMap.h"

namespace {

wxWindow* CreateControl(wxWindow& form, const FormControl& row)
{
    // Both dimensions must be positive: a row of 0 x 20 counts as unplaced and gets the default
    // position and size, not an empty rectangle.
    const bool placed = row.rect.width > 0 && row.rect.height > 0;
    const wxPoint pos = placed ? PositionOf(row.rect) : wxDefaultPosition;
    const wxSize size = placed ? SizeOf(row.rect) : wxDefaultSize;
    const wxString caption = wxString::FromUTF8(FormControlCaption(row.id));
    wxWindow* parent = &form;
    const int id = row.id;
    switch (row.cls) {
    case ControlClass::CXPButton: {
        // This constructor takes no caption, so the label is set afterwards; CBtnPng below needs
        // the same step.
        auto* button = new CXPButton(parent, id, pos, size);
        button->SetLabel(caption);
        return button;
    }
    // Unplaced, it gets a fixed 12 x 20 instead of the default size.
    case ControlClass::CNumSpin: return new CNumSpin(parent, id, pos, placed ? size : wxSize(12, 20));
    case ControlClass::CNumEdit: return new CNumEdit(parent, id, pos, size);
    case ControlClass::CBitButton: return new CBitButton(parent, id, caption, pos, size);
    case ControlClass::CFontStatic: return new CFontStatic(parent, id, caption, pos, size);
    case ControlClass::CBtnPng: {
        auto* picture = new CBtnPng(parent, id, pos, size);
        picture->SetLabel(caption);
        return picture;
    }
    case ControlClass::CBitmapSlider: return new CBitmapSlider(parent, id, pos, size);
    case ControlClass::CSLamp: return new CSLamp(parent, id, pos, size);
    case ControlClass::CComBoxBtn: return new CComBoxBtn(parent, id, pos, size);
    case ControlClass::CComboBox: return new CComboBox(parent, id, pos, size);
    case ControlClass::CTransparentStatic: return new CTransparentStatic(parent, id, caption, pos, size);
    case ControlClass::CEnTabCtrl: return new CEnTabCtrl(parent, id, pos, size);
    case ControlClass::CGradientProgressCtrl: return new CGradientProgressCtrl(parent, id, pos, size);
    case ControlClass::CMyProgressCtrl: return new CMyProgressCtrl(parent, id, pos, size);
    case ControlClass::CEdit: return new CEdit(parent, id, pos, size);
    // Unplaced, it never shows: a size of its own spares the toolkit measuring its text.
    case ControlClass::CStatic: return new wxStaticText(parent, id, caption, pos, placed ? size : wxSize(1, 1));
    case ControlClass::CFStatic: return nullptr;  // made by its owner
    }
    // Reached by a class value without a case above; the constructor skips it just as it skips the
    // graph.
    return nullptr;
}

}  // namespace

CFormControls::CFormControls(wxWindow& form)
{
    // Created in the map's order, which is the form's tab order.
    for (const FormControl& row : FormControls()) {
        wxWindow* control = CreateControl(form, row);
        if (!control)
            continue;
        // Hiding comes before registration but does not prevent it, so Find returns hidden
        // controls too.
        if (!row.visible)
            control->Hide();
        // emplace keeps the first entry if an id occurs twice; a later control would exist under
        // the form but not be found by id.
        m_controls.emplace(row.id, control);
    }
}

wxWindow* CFormControls::Find(int id) const
{
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

// Unlike the constructor's emplace, this replaces an existing entry. Only the address is kept, so
// the control must outlive its use through the map.
void CFormControls::Add(int id, wxWindow& control)
{
    m_controls[id] = &control;
}
