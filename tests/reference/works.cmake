# Tests of Strong's numbers, Easton's encyclopedia and the commentary.
