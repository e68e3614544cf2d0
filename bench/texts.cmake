# Benchmarks of the comparison, Apocrypha and Greek.
if(TARGET scrivela_testsupport)
add_executable(bench_compare ${CMAKE_CURRENT_LIST_DIR}/bench_compare.cpp
  ${PROJECT_SOURCE_DIR}/tests/texts/TextsFixture.h ${PROJECT_SOURCE_DIR}/tests/texts/TextsFixture.cpp)
target_include_directories(bench_compare PRIVATE ${PROJECT_SOURCE_DIR}/tests/texts ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_compare PRIVATE scrivela_texts scrivela_testsupport benchmark::benchmark)
endif()
