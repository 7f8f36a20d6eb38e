#pragma once
// Which serial port a port list offers and preselects: the list's texts in the listing's
// order, the item selected and the port name that goes with it. Plain function, any thread.

#include <string>
#include <vector>

#include "link/ComPortList.h"

// The one item of a list on a machine without serial ports, and the port name it stands
// for.
inline constexpr const char* NO_COM_PORT = "NULL";

struct ComPortChoice {
    std::vector<std::string> items;  // never empty
    int selected = 0;                // an index into items
    std::string port;                // the text of the selected item
};

// The ports' display names (empty ones left out), with the preselection: the first item
// that starts with the remembered name, compared without regard to case, searching from
// item firstSearched and wrapping round; else the first USB port; else the first item.
// An empty remembered name matches no item, so the USB port is still preferred. The port
// is always the whole text of the selected item, never the remembered prefix.
ComPortChoice ChooseComPort(const std::vector<SComPortInfo>& ports, const std::string& remembered,
                            int firstSearched = 0);
