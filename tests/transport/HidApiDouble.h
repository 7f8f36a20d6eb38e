#pragma once
// A stand-in for the HID library, linked into the transport tests in place of the real
// one: it lists the interfaces a test gives it, opens them by path, records every call
// the transport makes (with the bytes it wrote and the buffer it read into), and answers
// input reports from a script. The hidraw check the transport makes on a device node
// before the library may open it answers for the nodes the test names as interfaces.
//
// Test thread only; Reset before each test.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace hidapi_double {

struct Interface {
    std::string path;  // a character device the test owns (a pseudo-terminal)
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t releaseNumber = 0;
    bool listed = true;   // in the enumeration (once per collection below)
    int collections = 1;  // the library lists an interface once per top-level collection
    bool opens = true;    // hid_open_path succeeds
};

struct Call {
    std::string function;             // "hid_write", "hid_get_input_report", ...
    std::string path;                 // the interface the call was about
    std::size_t length = 0;           // the length argument
    std::vector<std::uint8_t> bytes;  // what hid_write was given; what a read's buffer held on entry
};

// An answer to one hid_get_input_report: the bytes put into the buffer and the result.
struct InputReport {
    std::vector<std::uint8_t> bytes;
    int result = 0;  // -1: the read fails
};

void Reset();
void AddInterface(const Interface& info);
// One entry with a null path, which the library may list for an interface it cannot name.
void AddUnnamedEntry();
void QueueInputReport(const InputReport& report);
// What hid_write returns; by default the length it was given.
void SetWriteResult(int result);
// The report-descriptor size the hidraw check reports for an interface's node.
inline constexpr int kDescriptorSize = 34;

std::vector<Call> Calls();
std::vector<Call> CallsOf(const std::string& function);
int OpenDevices();       // opened and not yet closed
int InitialisedCount();  // hid_init calls minus hid_exit calls
int LiveEnumerations();  // enumeration lists not yet freed

}  // namespace hidapi_double
