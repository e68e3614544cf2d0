# The quick-info window, the right-click selection and the look-ups.
scrivela_add_test(tst_frmMessage LIBS scrivela_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmMessage.cpp)
