/*
 * Runs the subsystem's three registration steps in a single call.
 */
#include "texts/TextsWindows.h"

#include "texts/GreekLookup.h"

void registerTextsWindows()
{
    registerCompareWindows();
    registerGreekWindows();
    registerGreekLookup();
}
