# The builder of the names and words dictionaries, the time line and the readings: scrivela-mkdata-dictionaries.
# The reference tables of utils.mdb belong to scrivela-mkdata (which builds
# that file); the readings' morneven.mdb has a builder of its own.
target_sources(scrivela_mkdata_core PRIVATE
  CsvReader.h CsvReader.cpp
  NamesTable.h NamesTable.cpp
  TimeLineTable.h TimeLineTable.cpp
  WordsGlossaryTable.h WordsGlossaryTable.cpp
  MornEvenFile.h MornEvenFile.cpp)
if(TARGET scrivela-mkdata)
  target_sources(scrivela-mkdata PRIVATE UtilsReferenceTables.h UtilsReferenceTables.cpp)
endif()

add_executable(scrivela-mkdata-dictionaries MornEvenBuilder.cpp)
target_link_libraries(scrivela-mkdata-dictionaries PRIVATE scrivela_mkdata_core)
set_target_properties(scrivela-mkdata-dictionaries PROPERTIES AUTOMOC OFF)
