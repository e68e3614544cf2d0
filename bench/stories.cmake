# Benchmarks of the story browser: the sermon on the mount, click to page.
if(TARGET scrivela_testsupport)
add_executable(bench_stories ${CMAKE_CURRENT_LIST_DIR}/bench_stories.cpp)
target_link_libraries(bench_stories PRIVATE scrivela_stories scrivela_testsupport benchmark::benchmark)
endif()
