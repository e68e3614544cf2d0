# The Greek New Testament: tree click, search and lexicon look-up on the real data.
if(TARGET scrivela_testsupport)
add_executable(bench_greek ${CMAKE_CURRENT_LIST_DIR}/bench_greek.cpp
  ${PROJECT_SOURCE_DIR}/tests/reader/CommandsFixture.h ${PROJECT_SOURCE_DIR}/tests/reader/CommandsFixture.cpp)
target_include_directories(bench_greek PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_greek PRIVATE scrivela_texts scrivela_testsupport SQLite::SQLite3 benchmark::benchmark)
endif()
