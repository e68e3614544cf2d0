# The names and words dictionaries, the time line and the readings.
list(APPEND REFERENCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DictionaryWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreText.h ${CMAKE_CURRENT_LIST_DIR}/StoreText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objDictionary.h ${CMAKE_CURRENT_LIST_DIR}/objDictionary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objWordsDictionary.h ${CMAKE_CURRENT_LIST_DIR}/objWordsDictionary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objTime.h ${CMAKE_CURRENT_LIST_DIR}/objTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objMornEven.h ${CMAKE_CURRENT_LIST_DIR}/objMornEven.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadingToolBar.h ${CMAKE_CURRENT_LIST_DIR}/ReadingToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaneCommands.h ${CMAKE_CURRENT_LIST_DIR}/PaneCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.h ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFileProblem.h ${CMAKE_CURRENT_LIST_DIR}/DataFileProblem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DictionaryWindow.h ${CMAKE_CURRENT_LIST_DIR}/DictionaryWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpDown.h ${CMAKE_CURRENT_LIST_DIR}/UpDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmDictionary.h ${CMAKE_CURRENT_LIST_DIR}/frmDictionary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmWordsDictionary.h ${CMAKE_CURRENT_LIST_DIR}/frmWordsDictionary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTime.h ${CMAKE_CURRENT_LIST_DIR}/frmTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMornEven.h ${CMAKE_CURRENT_LIST_DIR}/frmMornEven.cpp
)
