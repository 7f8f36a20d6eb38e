#pragma once
// The texts of the main form's drop lists in both languages, and the one way a list is
// filled with them. User-interface thread only.

#include <span>

class CComBoxBtn;

using ListTexts = std::span<const char* const>;

// Crossover families: "宁克", "贝塞尔", "巴特沃斯" / "Link_Ril", "Bessel", "Butter_W".
ListTexts FamilyTexts(bool chinese);
// The slopes the set-up gives the low-pass list (the crossover controls refill both).
ListTexts SlopeTexts();
// The six input sources, in the order of the system block's input-source byte.
ListTexts InputSourceTexts(bool chinese);
// "OFF" and the levels 1..8.
ListTexts LevelTexts(bool chinese);
// Milliseconds and centimetres.
ListTexts DelayUnitTexts(bool chinese);

// Empties the list and adds the UTF-8 texts; the selection is the caller's.
void FillList(CComBoxBtn& list, ListTexts texts);
