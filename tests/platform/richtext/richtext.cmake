# The rich-text box, its RTF reader and writer and the Greek font's letters.
scrivela_add_test(tst_GreekFont LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_GreekFont.cpp)
scrivela_add_test(tst_RtfReader LIBS scrivela_platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RtfReader.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfFixtures.h)
scrivela_add_test(tst_RichTextBox LIBS scrivela_platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RichTextBox.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfFixtures.h)
