#pragma once
// What the mixer panel's controls do to the records and the link, and which of its cells
// the Enter key walks. The grid is 12 x 12 cells, one per output o and input i (cell
// 12 * o + i); the panel shows outputs 0..6 and inputs 0..3 (output 6 stands for
// CH7/8 and edits output 6 alone) and loads outputs 0..7, inputs 0..9. Its three hidden
// system controls write the first three bytes of the auxiliary system block. Standard
// C++ only; user-interface thread.

#include <cstdint>

class CKTV_Data;
class IViewQueue;

struct MixerCell {
    int output;
    int input;
    friend bool operator==(const MixerCell&, const MixerCell&) = default;
};

class CMixerEdits {
public:
    static constexpr int GRID = 12;
    static constexpr int SHOWN_OUTPUTS = 7;
    static constexpr int SHOWN_INPUTS = 4;
    static constexpr int LOADED_OUTPUTS = 8;
    static constexpr int LOADED_INPUTS = 10;
    static constexpr int MAX_LEVEL = 100;
    static constexpr int SYS_AUX_BYTES = 3;  // bytes 0..2 of the auxiliary block

    CMixerEdits(CKTV_Data& data, IViewQueue& queue) : m_Data(data), m_Queue(queue) {}

    static constexpr int CellIndex(MixerCell cell) { return GRID * cell.output + cell.input; }
    static constexpr MixerCell CellOf(int index) { return {index / GRID, index % GRID}; }
    static constexpr bool IsShown(MixerCell cell)
    {
        return cell.output >= 0 && cell.output < SHOWN_OUTPUTS && cell.input >= 0 && cell.input < SHOWN_INPUTS;
    }
    // The shown cell after a shown one, inputs first: after the last input the next
    // output's first, after the last shown cell the first.
    static MixerCell NextShownCell(MixerCell cell);

    // The cell's level into its output's record, which marks its mix group for sending
    // when online; no other output changes, linked or not. A cell of no output, or a
    // level outside 0..100, changes nothing.
    void StoreLevel(MixerCell cell, int level);
    // The level the record holds for the cell, 0 for a cell of no output.
    int LevelOf(MixerCell cell) const;

    // A hidden system control's value for byte 0..2 of the auxiliary block: a new value is
    // stored and the block queued; the value the byte holds changes nothing. Returns
    // whether it was stored.
    bool StoreSysAuxByte(int index, int value);

private:
    CKTV_Data& m_Data;
    IViewQueue& m_Queue;
};
