# The verse highlighter, save/print/font/colour of the verse pane and the Bible chooser.
list(APPEND READER_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/VerseHighlighter.h ${CMAKE_CURRENT_SOURCE_DIR}/VerseHighlighter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/VerseViewCommands.h ${CMAKE_CURRENT_SOURCE_DIR}/VerseViewCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/BibleChooser.h ${CMAKE_CURRENT_SOURCE_DIR}/BibleChooser.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frmOpenNewBible.h ${CMAKE_CURRENT_SOURCE_DIR}/frmOpenNewBible.cpp
)
