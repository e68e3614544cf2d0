# The database engine: workspaces, databases and result sets over SQLite,
# speaking the program's Jet dialect.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DbError.h ${CMAKE_CURRENT_LIST_DIR}/DbError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DbEngine.h ${CMAKE_CURRENT_LIST_DIR}/DbEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DbConnection.h ${CMAKE_CURRENT_LIST_DIR}/DbConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordsetImpl.h ${CMAKE_CURRENT_LIST_DIR}/RecordsetImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JetSqlTranslator.h ${CMAKE_CURRENT_LIST_DIR}/JetSqlTranslator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JetLike.h ${CMAKE_CURRENT_LIST_DIR}/JetLike.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LikePattern.h ${CMAKE_CURRENT_LIST_DIR}/LikePattern.cpp
)
