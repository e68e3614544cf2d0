# tests of this area
foreach(t tst_ActiveToolBar tst_KeyedSplitter tst_StatusBar tst_ImageList tst_SearchCombo tst_DefaultButton
    tst_CaptionFit)
  scrivela_add_test(${t} LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
endforeach()
