# Benchmarks of the reference works.
