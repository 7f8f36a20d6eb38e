#pragma once
// Whether a window is of the class the form's map names for it.

#include "res/FormMap.h"

class wxWindow;

bool IsOfFormClass(ControlClass cls, wxWindow* window);
