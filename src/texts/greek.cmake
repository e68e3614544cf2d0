# The Greek New Testament and the Greek lexicon.
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GreekWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objGreek.h ${CMAKE_CURRENT_LIST_DIR}/objGreek.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clsGreekLexicon.h ${CMAKE_CURRENT_LIST_DIR}/clsGreekLexicon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GreekFontInstaller.h ${CMAKE_CURRENT_LIST_DIR}/GreekFontInstaller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GreekLineEdit.h ${CMAKE_CURRENT_LIST_DIR}/GreekLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmGreek.h ${CMAKE_CURRENT_LIST_DIR}/frmGreek.cpp
)
