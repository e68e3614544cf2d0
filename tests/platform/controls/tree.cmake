# Tests of the keyed tree view.
scrivela_add_test(tst_TreeView LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TreeView.cpp)
scrivela_add_test(tst_ListView LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ListView.cpp)
