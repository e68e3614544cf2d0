# The builder of the Greek New Testament and lexicon: scrivela-mkdata-greek.
