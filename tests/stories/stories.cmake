# Tests of the gospel story browser.
