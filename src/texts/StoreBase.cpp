#include "texts/StoreBase.h"
