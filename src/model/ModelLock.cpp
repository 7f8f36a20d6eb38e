/*
 * Defines the single model mutex that ModelLock and ImageLock take.
 */
#include "model/ModelLock.h"

CModelMutex g_csModel;
