# Tests of the database engine.
scrivela_add_test(tst_DbEngine LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DbEngine.cpp)
scrivela_add_test(tst_JetLike LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_JetLike.cpp)
scrivela_add_test(tst_LikePattern LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LikePattern.cpp)
