# The notes manager's page move and the opening of the notes search, on the
# real KJV with 10,000 notes (bench_notes, offscreen).
if(TARGET scrivela_testsupport)
add_executable(bench_notes ${CMAKE_CURRENT_LIST_DIR}/bench_notes.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.h ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.cpp)
target_include_directories(bench_notes PRIVATE ${PROJECT_SOURCE_DIR}/tests/core)
target_link_libraries(bench_notes PRIVATE scrivela_study scrivela_testsupport SQLite::SQLite3 benchmark::benchmark)
endif()
