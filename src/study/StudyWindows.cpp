/*
 * Registers all windows of the study subsystem in one call.
 */
#include "study/StudyWindows.h"

void registerStudyWindows()
{
    registerSearchWindows();
    registerNotesWindows();
    registerOrganizerWindows();
}
