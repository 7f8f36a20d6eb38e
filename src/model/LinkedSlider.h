#pragma once

// The gain slider of the EQ panel that follows one equaliser node. The model knows it only
// through this interface, so no window reaches the model layer.
class ILinkedSlider {
public:
    virtual ~ILinkedSlider() = default;
    virtual void SetPos(int pos) = 0;
    virtual void SetFrequency(int hz) = 0;
};
