#include "reference/ReferenceWindows.h"

void registerReferenceWindows()
{
    registerWorkWindows();
    registerDictionaryWindows();
}
