# Benchmarks of the comparison, Apocrypha and Greek.
