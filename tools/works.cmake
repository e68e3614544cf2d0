# The builder of Strong's numbers, Easton's encyclopedia and the commentary: scrivela-mkdata-works.
