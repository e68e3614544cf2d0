#include "texts/TextsWindows.h"

void registerTextsWindows()
{
    registerCompareWindows();
    registerGreekWindows();
}
