#pragma once
// The one-time set-up of the main form's controls: every control gets its skin, value
// kind, range, list texts and buddies, the hidden ones included (their set-up is not
// seen, but they hold it). The Chinese skins of the top bar and the Connect button are
// set here; the language then puts the skins of the language in place.
// User-interface thread only.

class CFormControls;
class wxWindow;

// Pixel height and colour of the strip labels beside the curve buttons.
constexpr int STRIP_LABEL_HEIGHT = 15;

// Sets up every control of the form; owner receives the drop lists' selections.
void InitFormControls(CFormControls& controls, wxWindow& owner);
