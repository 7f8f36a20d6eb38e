#include "model/ModelLock.h"

std::recursive_mutex g_csModel;
