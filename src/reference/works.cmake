# Strong's numbers, Easton's encyclopedia and the commentary.
list(APPEND REFERENCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WorkWindows.cpp
)
