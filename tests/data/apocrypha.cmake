# Checks of the built data of the Apocrypha.
