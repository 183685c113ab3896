# A Qt Test program whose test functions FUNCTIONS run row by row, each row
# a CTest entry of its own (panel_add_test's ROWS_APART), and whose
# functions WHOLE run each as an entry of its own (FUNCTIONS_APART).
#
# cmake -D MODE=list -D PROGRAM=<program> -D FUNCTIONS=<f;...> -D WHOLE=<f;...> -D ROWS=<file> -P TestRows.cmake
#   when ctest starts and the program is newer than ROWS (run from the file
#   that panel_add_test gives ctest): writes to ROWS the program's other functions
#   (PANEL_TEST_REST) and "<function>:<row>" for each row of FUNCTIONS, or
#   "<function>" for one without rows, and "<function>" for each of WHOLE
#   (PANEL_TEST_ROWS).
# cmake -D MODE=rest -D PROGRAM=<program> -D ROWS=<file> -P TestRows.cmake
#   runs the functions of PANEL_TEST_REST, or every function when ROWS was
#   never written.
cmake_minimum_required(VERSION 3.25)

if(MODE STREQUAL "list")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{ASAN_OPTIONS} detect_leaks=0)
  execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions: ${rc}")
  endif()
  execute_process(COMMAND ${PROGRAM} -datatags OUTPUT_VARIABLE tags RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -datatags: ${rc}")
  endif()
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  string(REPLACE ";" "\\;" tags "${tags}")
  string(REPLACE "\n" ";" tags "${tags}")
  set(rest "")
  set(found "")
  foreach(line IN LISTS listed)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
      if(CMAKE_MATCH_1 IN_LIST FUNCTIONS OR CMAKE_MATCH_1 IN_LIST WHOLE)
        list(APPEND found ${CMAKE_MATCH_1})
      else()
        string(APPEND rest " [==[${CMAKE_MATCH_1}]==]")
      endif()
    endif()
  endforeach()
  set(rows "")
  foreach(function IN LISTS FUNCTIONS WHOLE)
    if(NOT function IN_LIST found)
      message(FATAL_ERROR "${PROGRAM} has no test function ${function}")
    endif()
    if(function IN_LIST WHOLE)
      string(APPEND rows " [==[${function}]==]")
      continue()
    endif()
    set(any FALSE)
    foreach(line IN LISTS tags)
      if(line MATCHES "^[^ ]+ ${function} (.+)$")
        string(APPEND rows " [==[${function}:${CMAKE_MATCH_1}]==]")
        set(any TRUE)
      endif()
    endforeach()
    if(NOT any)
      string(APPEND rows " [==[${function}]==]")
    endif()
  endforeach()
  # Written beside it and renamed, so that a ctest started at the same time
  # reads the old list or the new one.
  string(RANDOM LENGTH 8 tag)
  file(WRITE ${ROWS}.${tag} "set(PANEL_TEST_REST${rest})\nset(PANEL_TEST_ROWS${rows})\n")
  file(RENAME ${ROWS}.${tag} ${ROWS})
elseif(MODE STREQUAL "rest")
  set(PANEL_TEST_REST "")
  if(EXISTS ${ROWS})
    include(${ROWS})
    if(NOT PANEL_TEST_REST)
      return()
    endif()
  endif()
  execute_process(COMMAND ${PROGRAM} ${PANEL_TEST_REST} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM}: ${rc}")
  endif()
else()
  message(FATAL_ERROR "MODE is list or rest")
endif()
