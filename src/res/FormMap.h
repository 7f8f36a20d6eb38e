#pragma once
// The main form's control map: every control the main view binds, once, with its class,
// its place in dialog units and whether the form shows it. The view creates its controls
// from this table; a hidden control has its row too, since it exists and holds its state
// although it never shows. Hidden controls the form never places have an empty rectangle.
// Built once on first use; read from the user-interface thread.

#include <vector>

#include "res/DialogUnits.h"

// The control classes the form's controls are made of.
enum class ControlClass {
    CXPButton,
    CNumSpin,
    CNumEdit,
    CBitButton,
    CFontStatic,
    CBtnPng,
    CBitmapSlider,
    CSLamp,
    CComBoxBtn,
    CComboBox,
    CTransparentStatic,
    CEnTabCtrl,
    CFStatic,
    CGradientProgressCtrl,
    CMyProgressCtrl,
    CEdit,
    CStatic,
};

struct FormControl {
    int id;
    ControlClass cls;
    DialogUnitRect rect;
    bool visible;
};

// The form's size in dialog units.
constexpr int FORM_WIDTH_DU = 852;
constexpr int FORM_HEIGHT_DU = 389;
// The form's size in pixels: that of its background picture, a little over its units.
constexpr int FORM_PIXEL_WIDTH = 1280;
constexpr int FORM_PIXEL_HEIGHT = 686;

// Every bound control of the form, in the order the form's sections list them.
const std::vector<FormControl>& FormControls();

// The row of the control with this id, or null when the form binds no such control.
const FormControl* FindFormControl(int id);

// The caption the form gives the control ("" for none). Skinned controls show their
// pictures instead; the caption is still the control's label.
const char* FormControlCaption(int id);
