/*
 * Starts the program: the macro generates the entry point that runs CCarvelaApp.
 */
#include "app/Carvela.h"

wxIMPLEMENT_APP(CCarvelaApp);
