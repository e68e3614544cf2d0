# Checks of the built data of Strong's numbers, Easton's encyclopedia and the commentary.
scrivela_add_test(tst_BuiltWorks LIBS scrivela_datatest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BuiltWorks.cpp)
scrivela_add_test(tst_WorksSources LIBS scrivela_mkdata_works SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WorksSources.cpp)
