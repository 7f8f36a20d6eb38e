// The microphone route: owns the model's one microphone input record.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/MIC_InData.h"

class CKTV_MicRoute {
public:
    CKTV_MicRoute();

    int GetSize() const { return static_cast<int>(m_Elements.size()); }
    CMIC_InData* GetAt(int i);  // null when i names no element
    // Element i unpacks an InputBlock.
    void LoadChannel(std::span<const std::uint8_t> block, int i);
    void SetAllPending(int v);

private:
    std::vector<std::unique_ptr<CMIC_InData>> m_Elements;
};
