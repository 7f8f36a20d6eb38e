#pragma once
// Every device message number: the messages the link, the firmware update and the view
// itself post to the main view, with their parameters. All are posted (INotifier::Post),
// never sent.

constexpr unsigned WM_USER = 0x400;

constexpr unsigned WM_LIVE_SETTINGS_READ = WM_USER + 110;    // slot (0 or the recalled preset), 0
constexpr unsigned WM_PRESET_STORE_READ = WM_USER + 111;     // 6, 0
constexpr unsigned WM_SYS_AUX_READ = WM_USER + 112;          // 0, 0
constexpr unsigned WM_LEVEL_UPDATE = WM_USER + 113;          // 0, 0 (nothing posts it)
constexpr unsigned WM_DEVICE_LIST_READ = WM_USER + 114;      // to the notify window (nothing posts it)
constexpr unsigned WM_EFFECT_PRESET_READ = WM_USER + 119;    // slot 21..40, 0
constexpr unsigned WM_EFFECT_STORE_READ = WM_USER + 120;     // 40, 0
constexpr unsigned WM_TRANSFER_DONE = WM_USER + 150;         // 0, 1 write batch / 0 read batch or close
constexpr unsigned WM_UPGRADE_DONE = WM_USER + 151;          // 0, 179
constexpr unsigned WM_SOCKET_TIMEOUT = WM_USER + 153;        // 0, reconnect tries
constexpr unsigned WM_LINK_LOST = WM_USER + 154;             // 0, 0 (2 serial close, tries socket)
constexpr unsigned WM_HID_REOPEN = WM_USER + 155;            // 0, 0 (nothing posts it)
constexpr unsigned WM_AUTO_CONNECT = WM_USER + 156;          // 0, 0 (the view to itself)
constexpr unsigned WM_DEVICE_NO_DATA = WM_USER + 160;        // 0, 0
constexpr unsigned WM_DEVICE_ID_READ = WM_USER + 161;        // 0, link generation (see below)
constexpr unsigned WM_PRESET_NAME_READ = WM_USER + 163;      // 0, 0
constexpr unsigned WM_DEVICE_INPUT_SOURCE = WM_USER + 165;   // the device's input source, 0
constexpr unsigned WM_DEVICE_MASTER_VOLUME = WM_USER + 166;  // the device's master volume, 0
constexpr unsigned WM_DEVICE_MASTER_MUTE = WM_USER + 167;    // the device's master mute, 0
constexpr unsigned WM_UPGRADE_SEARCH_END = WM_USER + 170;    // 1 found / 0 not, the search's number
constexpr unsigned WM_SOCKET_RECEIVED = WM_USER + 600;       // 0, byte count (nothing posts it)

// WM_DEVICE_ID_READ carries in lParam the generation of the link whose reply it
// reports (CKTVCommand::GetLinkGeneration); the view acts on it only while
// CKTVCommand::IsCurrentLink says that link is still the open one, so an
// identification that arrives after its link was closed is ignored.
