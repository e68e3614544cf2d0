# Tests of the store pattern.
scrivela_add_test(tst_StoreBase LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StoreBase.cpp)
