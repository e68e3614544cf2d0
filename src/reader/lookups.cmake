# The right-click look-ups' quick-info window and the thesaurus command.
list(APPEND READER_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/frmMessage.h ${CMAKE_CURRENT_SOURCE_DIR}/frmMessage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/QuickInfo.h ${CMAKE_CURRENT_SOURCE_DIR}/QuickInfo.cpp
)
