# Checks of the built data of the names and words dictionaries, the time line and the readings.
