# The pattern every read-only text and reference store follows.
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StoreBase.h ${CMAKE_CURRENT_LIST_DIR}/StoreBase.cpp
)
