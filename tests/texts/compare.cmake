# Tests of the store pattern, the comparison and the Apocrypha.
