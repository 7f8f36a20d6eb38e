/*
 * Passes a skin's six picture ids, in array order, to the button with the given id, which must be
 * of the class the function names.
 */
#include "editing/FormSkin.h"

#include "controls/BitButton.h"
#include "controls/XPButton.h"
#include "editing/FormControls.h"

void SkinXP(const CFormControls& c, int id, const Skin& s)
{
    c.Get<CXPButton>(id).SetBitmaps(s[0], s[1], s[2], s[3], s[4], s[5]);
}

void SkinBit(const CFormControls& c, int id, const Skin& s)
{
    c.Get<CBitButton>(id).SetBitmaps(s[0], s[1], s[2], s[3], s[4], s[5]);
}
