# Web and e-mail hand-off, the pane export, the add-ons window, the update notice, the thesaurus and the fonts folder.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CentredDialog.h ${CMAKE_CURRENT_LIST_DIR}/CentredDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebLinks.h ${CMAKE_CURRENT_LIST_DIR}/WebLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaneExport.h ${CMAKE_CURRENT_LIST_DIR}/PaneExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmEmail.h ${CMAKE_CURRENT_LIST_DIR}/frmEmail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNotify.h ${CMAKE_CURRENT_LIST_DIR}/frmNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAddBibles.h ${CMAKE_CURRENT_LIST_DIR}/frmAddBibles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Thesaurus.h ${CMAKE_CURRENT_LIST_DIR}/Thesaurus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontsFolder.h ${CMAKE_CURRENT_LIST_DIR}/FontsFolder.cpp
)
