# The rich-text box: RTF reader and writer, the Greek font's letters.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GreekFont.h ${CMAKE_CURRENT_LIST_DIR}/GreekFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodePage.h ${CMAKE_CURRENT_LIST_DIR}/CodePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RtfReader.h ${CMAKE_CURRENT_LIST_DIR}/RtfReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RtfWriter.h ${CMAKE_CURRENT_LIST_DIR}/RtfWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichTextBox.h ${CMAKE_CURRENT_LIST_DIR}/RichTextBox.cpp
)
