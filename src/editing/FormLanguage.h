#pragma once
// The main form in the display language: the skins that differ by language, the drop
// lists' texts (each keeping its selection), and the Connect button's skin, which also
// shows whether the program is online. Applying a language twice gives back exactly what
// was there. User-interface thread only.

class CFormControls;
class wxWindow;

// Skins and list texts of the language; owner receives the drop lists' selections. The
// input-source and level lists select the system block's bytes, the delay-unit list the
// current unit, the crossover families what they had selected.
void ApplyFormLanguage(const CFormControls& controls, wxWindow& owner, bool chinese);

// The Connect button's skin: connected while online, else not connected.
void ShowConnectState(const CFormControls& controls, bool chinese, bool online);
