# Benchmarks of the find dialog, query and notes.
# The find dialog's hit list beside SQLite's own scan, the query window's
# list of every verse with "the" and a preview click (bench_search, offscreen).
if(TARGET scrivela_testsupport)
add_executable(bench_search ${CMAKE_CURRENT_LIST_DIR}/bench_search.cpp
  ${PROJECT_SOURCE_DIR}/tests/study/SearchFixture.h ${PROJECT_SOURCE_DIR}/tests/study/SearchFixture.cpp
  ${PROJECT_SOURCE_DIR}/tests/reader/MainWindowFixture.h ${PROJECT_SOURCE_DIR}/tests/reader/MainWindowFixture.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.h ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.cpp)
target_include_directories(bench_search PRIVATE ${PROJECT_SOURCE_DIR}/tests/study ${PROJECT_SOURCE_DIR}/tests/reader
  ${PROJECT_SOURCE_DIR}/tests/core)
target_link_libraries(bench_search PRIVATE scrivela_study scrivela_testsupport benchmark::benchmark SQLite::SQLite3)
endif()
