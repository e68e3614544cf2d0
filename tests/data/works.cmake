# Checks of the built data of Strong's numbers, Easton's encyclopedia and the commentary.
