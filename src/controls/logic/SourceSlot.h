#pragma once
// The preset slot buttons of the preset load and save dialogs: a right click on one asks the
// open dialog for the slot menu of its slot.

// Slot 1..6 of a slot button's control id (2401..2406 and 2419..2424), 0 for any other button.
int SourceSlotOfButton(int controlId);
