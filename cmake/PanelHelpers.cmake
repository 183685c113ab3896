# Libraries and tests of the program.
#
# Every folder of src/ is a library (rs485 two, forms none) declared with
# panel_library() (static; shared with PANEL_SHARED_LIBS); it lists its
# sources and the libraries it builds on. A library may only build on libraries declared before it
# (src/CMakeLists.txt adds the folders bottom up), so the dependencies cannot
# form a cycle or point up. Libraries declared WIDGET_FREE, and the tests
# declared WIDGET_FREE, must not reach Qt6::Widgets through any of their
# links; panel_check_widget_free() checks that once everything is declared.
# The test "layering" checks that a library's sources include headers only of
# the folders it builds on, and, in a library that gives RANKS, headers of
# its own folder only of their own rank or below.

# panel_library(<name> [WIDGET_FREE] SOURCES <files...> [LIBS <targets...>]
#               [RANKS <rank>...])
# RANKS: the files of the folder (a name without its .h or .cpp) in ranks,
# lowest first, one argument a rank, its names apart by spaces; every
# source of the library is in one.
function(panel_library name)
  cmake_parse_arguments(L "WIDGET_FREE" "" "SOURCES;LIBS;RANKS" ${ARGN})
  if(NOT L_SOURCES)
    message(FATAL_ERROR "panel_library(${name}): no SOURCES")
  endif()
  foreach(lib ${L_LIBS})
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "panel_library(${name}): ${lib} is not declared yet; "
                          "a library builds only on the libraries below it")
    endif()
  endforeach()
  if(PANEL_SHARED_LIBS)
    add_library(${name} SHARED ${L_SOURCES})
  else()
    add_library(${name} STATIC ${L_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # A form is compiled once, by the library that lists it; whoever links the
  # library reaches its generated ui_<form>.h from here (AUTOUIC writes them
  # to <AUTOGEN_BUILD_DIR>/include, named here rather than left at the default).
  if(L_SOURCES MATCHES "\\.ui(;|$)")
    set_target_properties(${name} PROPERTIES AUTOGEN_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  endif()
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_target_properties(${name} PROPERTIES PANEL_FOLDER ${folder})
  if(L_RANKS)
    set_target_properties(${name} PROPERTIES PANEL_RANKS "${L_RANKS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY PANEL_LIBRARIES ${name})
  if(L_WIDGET_FREE)
    set_property(GLOBAL APPEND PROPERTY PANEL_WIDGET_FREE_TARGETS ${name})
  endif()
endfunction()

# panel_add_test(<name> [WIDGET_FREE] SOURCES <files...> LIBS <targets...>
#                [ROWS_APART <function>...] [FUNCTIONS_APART <function>...]
#                [REST_PARTS <n>] [SECONDS <seconds> [<entry> <seconds>]...])
# A Qt Test executable registered with CTest, run headless. ROWS_APART: each
# data row of the named test functions is a CTest entry of its own,
# "<name>:<function>:<row>" ("<name>:<function>" for a function without
# rows); FUNCTIONS_APART: each named function is one entry,
# "<name>:<function>". They run side by side; the entry <name> runs every
# other function (cmake/TestRows.cmake). REST_PARTS: those other functions
# are n entries, <name> and "<name>:rest-2" .. "<name>:rest-<n>", each
# every n-th function in the program's order, with the properties of <name>.
# SECONDS: what the entry <name> (each of its parts) takes run alone on an
# idle machine (whole seconds, rounded up), then pairs of another entry and its seconds: a
# function apart (each of its rows) or "<function>:<row>" (that row, before
# its function). An entry's limit (TIMEOUT) is PANEL_TEST_MARGIN times its
# seconds, at least PANEL_TEST_LEAST_LIMIT: beside as many busy processes
# as the machine has cores, entries took up to 17 times as long. Its COST
# is its seconds, so that ctest starts the longest first when it has no
# times of its own yet (a fresh build folder). An entry not named has the limit of 300 s; a row
# or function not named has the properties of the entry <name>.
#
# A test compiles with one of the two precompiled headers of
# tests/common/CMakeLists.txt, the one with widgets where its LIBS reach
# QtWidgets; every link of a test is given here, in LIBS
# (panel_check_test_headers() stops the configuration otherwise).
set(PANEL_TEST_MARGIN 40)
set(PANEL_TEST_LEAST_LIMIT 120)
# Every test entry runs its command under the guard (tests/common/testguard.cpp):
# nothing it started outlives it, nor a CTest that was stopped.
set(PANEL_TEST_GUARD $<TARGET_FILE:panel_testguard>)

function(panel_add_test name)
  cmake_parse_arguments(T "WIDGET_FREE" "REST_PARTS" "SOURCES;LIBS;ROWS_APART;FUNCTIONS_APART;SECONDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test panel_testsupport ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PANEL_BIN_DIR})
  panel_build_as_test(${name})
  _panel_link_closure(${name} closure)
  if(Qt6::Widgets IN_LIST closure OR Qt::Widgets IN_LIST closure)
    target_precompile_headers(${name} REUSE_FROM panel_testpch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM panel_testpch)
    set_property(GLOBAL APPEND PROPERTY PANEL_TESTS_WITHOUT_WIDGETS ${name})
  endif()
  target_compile_options(${name} PRIVATE ${PANEL_TEST_PCH_OPTIONS})
  # moc's files of the program are included by its sources; the file AUTOMOC
  # compiles apart is empty and needs no precompiled header. Its name is the
  # one CMake's AUTOMOC documents, in the folder named here.
  set(autogen ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen)
  set_target_properties(${name} PROPERTIES AUTOGEN_BUILD_DIR ${autogen})
  set_source_files_properties(${autogen}/mocs_compilation.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  set(env "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  # The entries of SECONDS (keys, <name> first) and their seconds, in turn.
  set(keys "")
  set(seconds "")
  set(pairs ${T_SECONDS})
  if(pairs)
    list(PREPEND pairs ${name})
  endif()
  while(pairs)
    list(POP_FRONT pairs key value)
    if(NOT value MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "panel_add_test(${name}): the SECONDS of ${key} are \"${value}\", not whole seconds")
    endif()
    string(REGEX REPLACE ":.*" "" function "${key}")
    if(NOT (key STREQUAL name OR key IN_LIST T_FUNCTIONS_APART OR function IN_LIST T_ROWS_APART))
      message(FATAL_ERROR "panel_add_test(${name}): SECONDS names ${key}, "
                          "neither ${name} nor a function apart nor a row of ROWS_APART")
    endif()
    list(APPEND keys "${key}")
    list(APPEND seconds ${value})
  endwhile()
  if(NOT T_REST_PARTS)
    set(T_REST_PARTS 1)
  elseif(NOT T_REST_PARTS MATCHES "^[1-9][0-9]*$" OR NOT (T_ROWS_APART OR T_FUNCTIONS_APART))
    message(FATAL_ERROR "panel_add_test(${name}): REST_PARTS needs a number and ROWS_APART or FUNCTIONS_APART")
  endif()
  if(T_ROWS_APART OR T_FUNCTIONS_APART)
    _panel_test_rows_apart(${name} "${T_ROWS_APART}" "${T_FUNCTIONS_APART}" "${keys}" "${seconds}" ${T_REST_PARTS}
                           entries)
  else()
    add_test(NAME ${name} COMMAND ${PANEL_TEST_GUARD} $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set(entries ${name})
  endif()
  _panel_test_watchdog(300 limit)
  set_tests_properties(${entries} PROPERTIES ENVIRONMENT "${env}" ${limit})
  list(FIND keys ${name} at)
  if(at GREATER_EQUAL 0)
    list(GET seconds ${at} value)
    _panel_test_limits(${value} limits)
    set_tests_properties(${entries} PROPERTIES ${limits})
  endif()
  if(T_WIDGET_FREE)
    set_property(GLOBAL APPEND PROPERTY PANEL_WIDGET_FREE_TARGETS ${name})
  endif()
endfunction()

# TIMEOUT and COST of an entry that takes `seconds` alone on an idle machine.
function(_panel_test_limits seconds out)
  math(EXPR limit "${seconds} * ${PANEL_TEST_MARGIN}")
  if(limit LESS PANEL_TEST_LEAST_LIMIT)
    set(limit ${PANEL_TEST_LEAST_LIMIT})
  endif()
  _panel_test_watchdog(${limit} properties)
  set(${out} ${properties} COST ${seconds} PARENT_SCOPE)
endfunction()

# An entry's limit of `limit` seconds: CTest's TIMEOUT, and the same for
# Qt Test's watchdog, which stops a test function at 300 s unless told
# otherwise (tests/cmake/tst_testlimits.cmake checks every entry).
function(_panel_test_watchdog limit out)
  set(${out} TIMEOUT ${limit} ENVIRONMENT_MODIFICATION QTEST_FUNCTION_TIMEOUT=set:${limit}000 PARENT_SCOPE)
endfunction()

# Builds a Qt Test program as the tests are built: moc on its own files,
# the toolkit's macros from their list (tests/common/CMakeLists.txt;
# benchmarks use it too).
function(panel_build_as_test target)
  if(PANEL_TEST_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${PANEL_TEST_MOC})
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS panel_testmocmacros)
  endif()
endfunction()

# Stops the configuration when a test given the header without widgets came
# to link QtWidgets after panel_add_test: its QTEST_MAIN would start no
# QApplication.
function(panel_check_test_headers)
  get_property(tests GLOBAL PROPERTY PANEL_TESTS_WITHOUT_WIDGETS)
  foreach(test ${tests})
    _panel_link_closure(${test} closure)
    if(Qt6::Widgets IN_LIST closure OR Qt::Widgets IN_LIST closure)
      message(FATAL_ERROR "${test} links QtWidgets outside panel_add_test(): "
                          "name the library in its LIBS, so that it gets the test header with widgets")
    endif()
  endforeach()
endfunction()

# The entry <name> runs the functions neither in `functions` nor in `whole`
# (the first of `parts` shares of them; "<name>:rest-<k>" the k-th; their
# names in `out`).
# The rows of `functions` are listed by the program itself when ctest starts
# (again after each build of it or change of these lists, cmake/TestRows.cmake),
# and CTest adds an entry for each and for each function of `whole`, with the
# properties the entry <name> has at the end of the folder, then the limits
# of the seconds given for its row or else for its function (`keys` and
# `seconds`, from SECONDS).
function(_panel_test_rows_apart name functions whole keys seconds parts out)
  set(rows ${CMAKE_CURRENT_BINARY_DIR}/${name}_rows.cmake)
  set(script ${PROJECT_SOURCE_DIR}/cmake/TestRows.cmake)
  set(entries "")
  foreach(part RANGE 1 ${parts})
    set(entry ${name})
    if(part GREATER 1)
      set(entry "${name}:rest-${part}")
    endif()
    add_test(NAME ${entry}
             COMMAND ${PANEL_TEST_GUARD} ${CMAKE_COMMAND} -D MODE=rest -D "PROGRAM=$<TARGET_FILE:${name}>" -D ROWS=${rows}
                     -D PART=${part} -D PARTS=${parts} -P ${script}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    list(APPEND entries ${entry})
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
  # Deferred to the end of the folder, where set_tests_properties() of the
  # entry <name> has run.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _panel_test_rows_include [==[${name}]==] [==[${functions}]==]
                                           [==[${whole}]==] [==[${keys}]==] [==[${seconds}]==])")
endfunction()

function(_panel_test_rows_include name functions whole keys seconds)
  set(rows ${CMAKE_CURRENT_BINARY_DIR}/${name}_rows.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_rows_tests.cmake)
  set(props "")
  foreach(prop ENVIRONMENT ENVIRONMENT_MODIFICATION TIMEOUT LABELS RESOURCE_LOCK PROCESSORS COST)
    get_test_property(${name} ${prop} value)
    if(value)
      string(APPEND props " ${prop} [==[${value}]==]")
    endif()
  endforeach()
  # The limits of an entry: of its row where SECONDS names it, else of its function.
  set(limits "")
  foreach(pass row function)
    foreach(key value IN ZIP_LISTS keys seconds)
      string(FIND "${key}" ":" colon)
      if(key STREQUAL name OR (pass STREQUAL "row" AND colon LESS 0)
         OR (pass STREQUAL "function" AND colon GREATER_EQUAL 0))
        continue()
      endif()
      _panel_test_limits(${value} limit)
      list(JOIN limit " " limit)
      if(limits)
        string(APPEND limits "    else")
      else()
        string(APPEND limits "    ")
      endif()
      string(APPEND limits "if(\"\${${pass}}\" STREQUAL [==[${key}]==])
      set_tests_properties(\"\${name}:\${row}\" PROPERTIES ${limit})
")
    endforeach()
  endforeach()
  if(limits)
    string(APPEND limits "    endif()\n")
  endif()
  # A row SECONDS names that the program does not have.
  set(rowkeys "")
  foreach(key IN LISTS keys)
    if(key MATCHES ":")
      string(APPEND rowkeys "  list(FIND PANEL_TEST_ROWS [==[${key}]==] at)
  if(at LESS 0)
    message(WARNING [==[${name} has no row ${key} (panel_add_test's SECONDS)]==])
  endif()
")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${include} CONTENT "# Read by ctest: the rows of ${name}, each a test, listed by the program
# when it or this file is newer than the list. Where it cannot list them
# there are no such entries, and the entry ${name} runs them with the rest.
set(name [==[${name}]==])
set(program [==[$<TARGET_FILE:${name}>]==])
set(rows [==[${rows}]==])
if(EXISTS \"\${program}\" AND (\"\${program}\" IS_NEWER_THAN \"\${rows}\"
                              OR [==[${include}]==] IS_NEWER_THAN \"\${rows}\"))
  execute_process(COMMAND [==[${CMAKE_COMMAND}]==] -D MODE=list -D \"PROGRAM=\${program}\"
                          -D [==[FUNCTIONS=${functions}]==] -D [==[WHOLE=${whole}]==] -D \"ROWS=\${rows}\"
                          -P [==[${PROJECT_SOURCE_DIR}/cmake/TestRows.cmake]==]
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    file(REMOVE \"\${rows}\")
    message(WARNING \"The rows of \${name} could not be listed; its entry runs them all.\\n\${out}\")
  endif()
endif()
if(EXISTS \"\${rows}\")
  include(\"\${rows}\")
  foreach(row IN LISTS PANEL_TEST_ROWS)
    add_test(\"\${name}:\${row}\" [==[${PANEL_TEST_GUARD}]==] \"\${program}\" \"\${row}\")
    set_tests_properties(\"\${name}:\${row}\" PROPERTIES${props}
                         WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    string(REGEX REPLACE \":.*\" \"\" function \"\${row}\")
${limits}  endforeach()
${rowkeys}endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# Every target `target` links, directly or through other targets.
function(_panel_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(alias ${current} ALIASED_TARGET)
    if(alias)
      list(APPEND queue ${alias})
    endif()
    set(links "")
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(link ${links})
      # $<LINK_ONLY:x> and similar wrappers name a target all the same.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Stops the configuration when a WIDGET_FREE library or test reaches Qt6::Widgets.
function(panel_check_widget_free)
  get_property(targets GLOBAL PROPERTY PANEL_WIDGET_FREE_TARGETS)
  foreach(target ${targets})
    _panel_link_closure(${target} closure)
    foreach(bad Qt6::Widgets Qt::Widgets)
      if(bad IN_LIST closure)
        message(FATAL_ERROR "${target} is declared WIDGET_FREE but links ${bad}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Registers the test "layering": every source of a library includes headers
# only of its own folder and of the folders whose libraries it links, each
# include found as the compiler finds it (beside the source or below src/).
function(panel_add_layering_test)
  get_property(libraries GLOBAL PROPERTY PANEL_LIBRARIES)
  set(folders "")
  foreach(lib ${libraries})
    get_target_property(folder ${lib} PANEL_FOLDER)
    list(APPEND folders ${folder})
  endforeach()
  set(rules "set(PANEL_INCLUDE_DIR \"${PROJECT_SOURCE_DIR}/src\")\nset(PANEL_FOLDERS \"${folders}\")\n")
  foreach(lib ${libraries})
    get_target_property(ranks ${lib} PANEL_RANKS)
    if(ranks)
      get_target_property(folder ${lib} PANEL_FOLDER)
      string(APPEND rules "set(PANEL_RANKS_${folder} \"${ranks}\")\n")
    endif()
    _panel_link_closure(${lib} closure)
    set(allowed "")
    foreach(dep ${closure})
      if(dep IN_LIST libraries)
        get_target_property(folder ${dep} PANEL_FOLDER)
        list(APPEND allowed ${folder})
      endif()
    endforeach()
    string(REPLACE ";" "," allowed "${allowed}")
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(sources ${lib} SOURCES)
    foreach(source ${sources})
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
      if(path MATCHES "\\.(h|cpp)$")
        string(APPEND rules "list(APPEND PANEL_SOURCES \"${path}|${allowed}\")\n")
      endif()
    endforeach()
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/layering_rules.cmake)
  file(WRITE ${file} "${rules}")
  add_test(NAME layering
           COMMAND ${PANEL_TEST_GUARD} ${CMAKE_COMMAND} -D RULES=${file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake)
endfunction()
