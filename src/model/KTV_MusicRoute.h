// The music route: owns the model's one music input record.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/Music_InData.h"

class CKTV_MusicRoute {
public:
    CKTV_MusicRoute();

    int GetSize() const { return static_cast<int>(m_Elements.size()); }
    CMusic_InData* GetAt(int i);  // null when i names no element
    // Element i unpacks an InputBlock.
    void LoadChannel(std::span<const std::uint8_t> block, int i);
    void SetAllPending(int v);

private:
    std::vector<std::unique_ptr<CMusic_InData>> m_Elements;
};
