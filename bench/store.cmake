# The chapter build of the verse formatter over the Bible store.
add_executable(bench_store ${CMAKE_CURRENT_LIST_DIR}/bench_store.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/BibleFixture.h ${CMAKE_SOURCE_DIR}/tests/core/BibleFixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/BibleFileWriter.h ${CMAKE_SOURCE_DIR}/tests/support/BibleFileWriter.cpp)
target_include_directories(bench_store PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_store PRIVATE scrivela_core SQLite::SQLite3 benchmark::benchmark)
