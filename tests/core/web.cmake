# tests of this area
foreach(t tst_WebLinks tst_frmEmail tst_frmNotify tst_frmAddBibles tst_Thesaurus tst_FontsFolder tst_PaneExport)
  scrivela_add_test(${t} LIBS scrivela_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
endforeach()
