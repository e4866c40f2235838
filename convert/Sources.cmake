# valcorin-convert's sources but for its main, with their full paths, for
# this folder and for the fuzz project, which compiles them again.
set(valcorin_convert_sources
  BatchPipeline.cpp
  BatchWorkers.cpp
  CommandLine.cpp
  ConvertProgram.cpp
  LineBatch.cpp
  LineConverter.cpp
  LineReader.cpp
  MessageLanguage.cpp
  OutputWriter.cpp
  TerminalSafeText.cpp
  TextSubstitution.cpp
  TypicalAmount.cpp)
# What the program asks of the operating system, and its translations
# (gettext, or on Windows, where Debian's MinGW has no gettext, a catalogue
# built into the program): one file for each platform.
if(WIN32)
  list(APPEND valcorin_convert_sources SystemCallsWindows.cpp TranslationWindows.cpp)
else()
  list(APPEND valcorin_convert_sources CatalogueFolder.cpp SystemCallsPosix.cpp TranslationGettext.cpp)
endif()
list(TRANSFORM valcorin_convert_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
