# The main window: the start-up and "Next Chapter" through the whole Bible
# (bench_window, offscreen), and the program's start timed from outside
# (scrivela_startup_probe, run by bench/startup.sh under xvfb-run).
if(TARGET scrivela_testsupport)
add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/bench_window.cpp
  ${PROJECT_SOURCE_DIR}/tests/reader/MainWindowFixture.h ${PROJECT_SOURCE_DIR}/tests/reader/MainWindowFixture.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.h ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.cpp)
target_include_directories(bench_window PRIVATE ${PROJECT_SOURCE_DIR}/tests/reader ${PROJECT_SOURCE_DIR}/tests/core)
target_link_libraries(bench_window PRIVATE scrivela_reader scrivela_testsupport benchmark::benchmark)
endif()

add_executable(scrivela_startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
target_link_libraries(scrivela_startup_probe PRIVATE scrivela_reader scrivela_study scrivela_texts scrivela_reference
  scrivela_stories)
