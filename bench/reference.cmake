# Benchmarks of the reference works.
add_executable(bench_works ${CMAKE_CURRENT_LIST_DIR}/bench_works.cpp)
target_link_libraries(bench_works PRIVATE scrivela_reference SQLite::SQLite3 benchmark::benchmark)
