# The bookmark and topic organizer.
list(APPEND STUDY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OrganizerWindows.cpp
)
