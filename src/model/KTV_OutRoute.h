// The output route: owns the eight output channel records FL, FR, SL, SR, Center, ULF, CH7
// and CH8, with their names, curve colours and crossover drag-limit roles.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/KTV_OutData.h"

class CKTV_OutRoute {
public:
    CKTV_OutRoute();

    int GetSize() const { return static_cast<int>(m_Elements.size()); }
    CKTV_OutData* GetAt(int i);  // null when i names no element
    // Element i unpacks an OutputBlock.
    void LoadChannel(std::span<const std::uint8_t> block, int i);
    void SetAllPending(int v);

private:
    std::vector<std::unique_ptr<CKTV_OutData>> m_Elements;
};
