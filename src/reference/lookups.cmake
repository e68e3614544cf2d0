# The right-click look-ups of the reference works.
list(APPEND REFERENCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LookupActions.h ${CMAKE_CURRENT_LIST_DIR}/LookupActions.cpp
)
