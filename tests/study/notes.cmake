# Tests of the notes manager and the notes search.
