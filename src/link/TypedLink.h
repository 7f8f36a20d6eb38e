#pragma once
// A link to the processor other than USB HID (the Wi-Fi and the COM link), as the
// connect-by-type and close-by-type operations and the communication thread use it.
// The thread runs these transactions in place of its HID ones while g_nConnectType
// selects the link (see CCommThread::SetTypedLink).

class ITypedLink {
public:
    virtual ~ITypedLink() = default;
    // Opens the link and queues its first requests; reports a failure to the user itself.
    // 1 on success. User-interface thread.
    virtual int ConnectLink() = 0;
    // Closes the link and resets the link display; the communication thread has stopped.
    // User-interface thread.
    virtual void CloseLink() = 0;
    // One parameter transaction and one firmware transaction, on the communication
    // thread, without g_csComm held (each takes it itself where it touches the queue).
    virtual int Transaction() = 0;
    virtual int UpgradeTransaction() = 0;
};
