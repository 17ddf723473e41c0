# Fails when a text of the program has no finished English entry: lupdate
# reads every source into a copy of translations/orvel_en.ts, and every
# message of the copy must have its translation.
# -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE_DIR}/translations/orvel_en.ts" DESTINATION "${WORK}")
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
list(FILTER sources EXCLUDE REGEX "_gallery\\.(cpp|h)$")
string(REPLACE ";" "\n" listing "${sources}")
file(WRITE "${WORK}/sources.lst" "${listing}\n")
execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language cs_CZ
          "@${WORK}/sources.lst" -ts "${WORK}/orvel_en.ts"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}): ${out}${err}")
endif()
file(READ "${WORK}/orvel_en.ts" ts)
string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" open "${ts}")
string(REGEX MATCHALL "<translation></translation>" empty "${ts}")
list(LENGTH open unfinished)
if(unfinished GREATER 0 OR empty)
  set(texts "")
  foreach(m IN LISTS open)
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" s "${m}")
    string(APPEND texts "\n  ${s}")
  endforeach()
  message(FATAL_ERROR "${unfinished} text(s) without a finished English entry in "
    "translations/orvel_en.ts (run the update_translations target and translate them):${texts}")
endif()
string(REGEX MATCHALL "<message>" all "${ts}")
list(LENGTH all count)
message(STATUS "every one of ${count} messages has its English")
