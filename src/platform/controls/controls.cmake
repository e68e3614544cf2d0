# The keyed tool-bar control, the keyed splitter, the status bar, the image
# lists, the editable search lists and the default button of a window.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImageList.h ${CMAKE_CURRENT_LIST_DIR}/ImageList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectionFile.h ${CMAKE_CURRENT_LIST_DIR}/SectionFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolTable.h ${CMAKE_CURRENT_LIST_DIR}/ToolTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tool.h ${CMAKE_CURRENT_LIST_DIR}/Tool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolAction.h ${CMAKE_CURRENT_LIST_DIR}/ToolAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropDownToolButton.h ${CMAKE_CURRENT_LIST_DIR}/DropDownToolButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActiveToolBar.h ${CMAKE_CURRENT_LIST_DIR}/ActiveToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolCustomizeDialog.h ${CMAKE_CURRENT_LIST_DIR}/ToolCustomizeDialog.cpp
)
list(APPEND PLATFORM_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_images.qrc)
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StatusBar.h ${CMAKE_CURRENT_LIST_DIR}/StatusBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptionFit.h ${CMAKE_CURRENT_LIST_DIR}/CaptionFit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WrappingCheckBox.h ${CMAKE_CURRENT_LIST_DIR}/WrappingCheckBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplitterPane.h ${CMAKE_CURRENT_LIST_DIR}/SplitterPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyedSplitter.h ${CMAKE_CURRENT_LIST_DIR}/KeyedSplitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchCombo.h ${CMAKE_CURRENT_LIST_DIR}/SearchCombo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultButton.h ${CMAKE_CURRENT_LIST_DIR}/DefaultButton.cpp
)
