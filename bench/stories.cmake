# Benchmarks of the story browser.
