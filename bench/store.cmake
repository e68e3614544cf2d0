# The chapter build of the verse formatter over the Bible store.
add_executable(bench_store ${CMAKE_CURRENT_LIST_DIR}/bench_store.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/BibleFixture.h ${CMAKE_SOURCE_DIR}/tests/core/BibleFixture.cpp)
target_link_libraries(bench_store PRIVATE scrivela_core benchmark::benchmark)
