# Benchmarks of the find dialog, query and notes.
