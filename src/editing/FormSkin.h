#pragma once
// A skin of six picture ids for a button of the main form, in the order the buttons take
// them: for a CXPButton on normal, hover, pressed, then off; for a CBitButton normal,
// hover, pressed, then the same of the checked state (0: as unchecked).
// User-interface thread only.

#include <array>

class CFormControls;

using Skin = std::array<int, 6>;

void SkinXP(const CFormControls& controls, int id, const Skin& skin);
void SkinBit(const CFormControls& controls, int id, const Skin& skin);
