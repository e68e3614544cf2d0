# Tests of the Greek New Testament and the Greek lexicon.
