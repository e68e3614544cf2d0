# Checks of the built data of the Greek New Testament and lexicon.
