# The verse highlighter, save/print/font/colour of the verse pane and the Bible chooser.
add_library(scrivela_commands_fixture STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CommandsFixture.h ${CMAKE_CURRENT_LIST_DIR}/CommandsFixture.cpp)
target_include_directories(scrivela_commands_fixture PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(scrivela_commands_fixture PUBLIC scrivela_reader scrivela_testsupport SQLite::SQLite3)
foreach(t tst_VerseHighlighter tst_VerseViewCommands tst_BibleChooser tst_frmOpenNewBible)
  scrivela_add_test(${t} LIBS scrivela_commands_fixture SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
endforeach()
