# Checks of the built data of the gospel stories.
