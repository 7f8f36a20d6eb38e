// The model mutex: it keeps the records' setters (user-interface thread) and the poll's
// read-step-pack (communication thread, inside NextDirtyFrame) apart, and it covers
// LoadFromImage / SaveToImage. Each holder keeps it briefly.
//
// Lock order: g_csComm first, then the model mutex. Never take g_csComm while holding the
// model mutex, and never show a window or wait for the communication thread with it held.
//
// Equaliser nodes have no lock of their own: edit them through the records' EditNode, or
// hold a ModelLock around direct CFilter setter calls, since the poll steps and packs the
// same nodes.
#pragma once

#include <mutex>

#include "model/SharedDefine.h"

// Recursive so that code already holding it (a group change that calls several setters)
// may call a setter that takes it again.
extern std::recursive_mutex g_csModel;
using ModelLock = std::lock_guard<std::recursive_mutex>;

// Held by the records' readers and writers of the device images (unpacking, packing, the
// group writers and the poll's serve). The images are shared with the communication
// thread's reply parser and frame builders under g_csComm, so a record that touches them
// takes g_csComm first and then the model mutex, whoever calls it.
class ImageLock {
    CommLock m_comm{g_csComm};
    ModelLock m_model{g_csModel};
};
