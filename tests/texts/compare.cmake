# Tests of the comparison and the Apocrypha.
