#include "controls/logic/SourceSlot.h"

#include <array>

namespace {

constexpr int SLOTS_PER_DIALOG = 6;
// The first control id of each dialog's run of slot buttons.
constexpr std::array<int, 2> SLOT_RUN_STARTS = {2401, 2419};

}  // namespace

int SourceSlotOfButton(int controlId)
{
    for (int start : SLOT_RUN_STARTS)
        if (controlId >= start && controlId < start + SLOTS_PER_DIALOG)
            return controlId - start + 1;
    return 0;
}
