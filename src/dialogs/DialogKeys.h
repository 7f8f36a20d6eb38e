#pragma once
// The key rule of the dialogs that keep every key away from the toolkit's dialog keys
// (help, program, palette): Enter and Escape only move the keyboard focus to the dialog
// window itself, which keeps it; Tab moves nowhere; every other key goes to the focused
// control unchanged. Bind it as the dialog's char hook.

class wxKeyEvent;
class wxDialog;

void KeepDialogKeysAway(wxDialog& dialog, wxKeyEvent& event);
