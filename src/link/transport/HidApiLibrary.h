#pragma once
// Keeps the HID library initialised while any holder lives: the first holder
// initialises it, the last one frees its static data again. Every backend and every
// open device holds one, so a device may outlive the backend that opened it.

class CHidApiLibrary {
public:
    CHidApiLibrary();
    ~CHidApiLibrary();
    CHidApiLibrary(const CHidApiLibrary&) = delete;
    CHidApiLibrary& operator=(const CHidApiLibrary&) = delete;

    // false when the library could not be initialised; nothing then works.
    bool IsReady() const { return m_ready; }

private:
    bool m_ready = false;
};
