# The main window, its start-up side, the dispatcher, navigation, About and splash.
list(APPEND READER_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/reader.qrc
  ${CMAKE_CURRENT_SOURCE_DIR}/Credits.h ${CMAKE_CURRENT_SOURCE_DIR}/Credits.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ProgramIcon.h ${CMAKE_CURRENT_SOURCE_DIR}/ProgramIcon.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frmSplash.h ${CMAKE_CURRENT_SOURCE_DIR}/frmSplash.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frmAbout.h ${CMAKE_CURRENT_SOURCE_DIR}/frmAbout.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ModalRunner.h
  ${CMAKE_CURRENT_SOURCE_DIR}/WindowRegistry.h ${CMAKE_CURRENT_SOURCE_DIR}/WindowRegistry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/LoadedWindows.h ${CMAKE_CURRENT_SOURCE_DIR}/LoadedWindows.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frmMain.h ${CMAKE_CURRENT_SOURCE_DIR}/frmMain.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ReaderStartup.h ${CMAKE_CURRENT_SOURCE_DIR}/ReaderStartup.cpp
)
