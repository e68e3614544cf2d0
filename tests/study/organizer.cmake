# Tests of the bookmark and topic organizer.
