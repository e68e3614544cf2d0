# The names and words dictionaries, the time line and the readings (offscreen,
# on copies of the built files), and the builders of their data.
if(TARGET scrivela_testsupport AND SCRIVELA_BUILD_TOOLS)
add_executable(bench_dictionaries ${CMAKE_CURRENT_LIST_DIR}/bench_dictionaries.cpp)
target_link_libraries(bench_dictionaries PRIVATE scrivela_reference scrivela_mkdata_core scrivela_testsupport
  benchmark::benchmark)
target_compile_definitions(bench_dictionaries PRIVATE SCRIVELA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
