# The rich-text box: assigning verse pages of 101 and 1,010 verses.
add_executable(bench_richtext ${CMAKE_CURRENT_LIST_DIR}/bench_richtext.cpp)
target_include_directories(bench_richtext PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/richtext)
target_link_libraries(bench_richtext PRIVATE scrivela_platform benchmark::benchmark)
