/*
 * Tests at run time whether a window has the C++ class that its row in the form's map calls for.
 * IsOfFormClass looks the map's class up in a constant table of check functions, each an instance
 * of one dynamic_cast template, and runs the one it finds on the window.
 */
#include "gui/FormClassCheck.h"

#include <functional>
#include <map>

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

namespace {

template <class T>
bool Is(wxWindow* window)
{
    // A window of a derived class passes too, and a null window gives false.
    return dynamic_cast<T*>(window) != nullptr;
}

// CStatic is checked as a plain wxStaticText. CFStatic has no row here, so it fails for whatever
// window is given.
const std::map<ControlClass, std::function<bool(wxWindow*)>> CLASS_CHECKS{
    {ControlClass::CXPButton, Is<CXPButton>},
    {ControlClass::CNumSpin, Is<CNumSpin>},
    {ControlClass::CNumEdit, Is<CNumEdit>},
    {ControlClass::CBitButton, Is<CBitButton>},
    {ControlClass::CFontStatic, Is<CFontStatic>},
    {ControlClass::CBtnPng, Is<CBtnPng>},
    {ControlClass::CBitmapSlider, Is<CBitmapSlider>},
    {ControlClass::CSLamp, Is<CSLamp>},
    {ControlClass::CComBoxBtn, Is<CComBoxBtn>},
    {ControlClass::CComboBox, Is<CComboBox>},
    {ControlClass::CTransparentStatic, Is<CTransparentStatic>},
    {ControlClass::CEnTabCtrl, Is<CEnTabCtrl>},
    {ControlClass::CGradientProgressCtrl, Is<CGradientProgressCtrl>},
    {ControlClass::CMyProgressCtrl, Is<CMyProgressCtrl>},
    {ControlClass::CEdit, Is<CEdit>},
    {ControlClass::CStatic, Is<wxStaticText>},
};

}  // namespace

bool IsOfFormClass(ControlClass cls, wxWindow* window)
{
    const auto check = CLASS_CHECKS.find(cls);
    // The end test must come first, since the end iterator may not be dereferenced.
    return check != CLASS_CHECKS.end() && check->second(window);
}
