# Tests of the database engine.
scrivela_add_test(tst_DbEngine LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DbEngine.cpp)
