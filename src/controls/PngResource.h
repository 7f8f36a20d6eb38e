#pragma once
// A PNG picture of the program's art, decoded from its PNG bytes. User-interface thread only.

#include "controls/PngBitmap.h"

class CPngResource : public CPngBitmap {
public:
    // Empties the picture, then decodes the PNG art of id; false (and empty) when the id
    // names no PNG or its bytes do not decode.
    bool Load(int id);
};
