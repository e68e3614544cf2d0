# The database engine: Jet like against SQLite's own scan over a Bible's worth
# of verses, and the cost of opening result sets.
add_executable(bench_database ${CMAKE_CURRENT_LIST_DIR}/bench_database.cpp)
target_link_libraries(bench_database PRIVATE scrivela_platform benchmark::benchmark)
