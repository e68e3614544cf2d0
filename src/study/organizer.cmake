# The bookmark and topic organizer.
list(APPEND STUDY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OrganizerWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BookmarkStore.h ${CMAKE_CURRENT_LIST_DIR}/BookmarkStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VerseDrag.h ${CMAKE_CURRENT_LIST_DIR}/VerseDrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmOrganize.h ${CMAKE_CURRENT_LIST_DIR}/frmOrganize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmOrganizeAdGroup.h ${CMAKE_CURRENT_LIST_DIR}/frmOrganizeAdGroup.cpp
)
