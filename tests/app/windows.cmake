# The main window's tools opening every window of the program.
scrivela_add_test(tst_OpenWindows LIBS scrivela_reader scrivela_study scrivela_texts scrivela_reference
  scrivela_stories SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_OpenWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.h ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.cpp)
target_include_directories(tst_OpenWindows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../reader ${CMAKE_CURRENT_LIST_DIR}/../core)
