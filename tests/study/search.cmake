# Tests of the find dialog and the query window.
