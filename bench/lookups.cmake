# The right-click look-ups into the quick-info window (offscreen, on copies
# of the built files).
if(TARGET scrivela_testsupport)
add_executable(bench_lookups ${CMAKE_CURRENT_LIST_DIR}/bench_lookups.cpp)
target_link_libraries(bench_lookups PRIVATE scrivela_reference scrivela_testsupport benchmark::benchmark)
endif()
