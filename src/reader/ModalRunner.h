#pragma once
// The modal runner lives in the platform layer, where the core's windows
// reach it too.
#include "platform/services/ModalRunner.h"
