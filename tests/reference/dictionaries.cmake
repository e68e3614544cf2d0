# Tests of the names and words dictionaries, the time line and the readings.
