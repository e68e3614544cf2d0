/*
 * Registers the subsystem's windows and look-up actions by calling three functions.
 */
#include "reference/ReferenceWindows.h"

#include "reference/LookupActions.h"

void registerReferenceWindows()
{
    registerWorkWindows();
    registerDictionaryWindows();
    registerLookupActions();
}
