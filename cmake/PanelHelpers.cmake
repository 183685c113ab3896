# Libraries and tests of the program.
#
# Every folder of src/ is one static library declared with panel_library();
# it lists its sources and the libraries it builds on. A library may only
# build on libraries declared before it (src/CMakeLists.txt adds the folders
# bottom up), so the dependencies cannot form a cycle or point up. Libraries
# declared WIDGET_FREE, and the tests declared WIDGET_FREE, must not reach
# Qt6::Widgets through any of their links; panel_check_widget_free() checks
# that once everything is declared. The test "layering" checks that a
# library's sources include headers only of the folders it builds on.

# panel_library(<name> [WIDGET_FREE] SOURCES <files...> [LIBS <targets...>])
function(panel_library name)
  cmake_parse_arguments(L "WIDGET_FREE" "" "SOURCES;LIBS" ${ARGN})
  if(NOT L_SOURCES)
    message(FATAL_ERROR "panel_library(${name}): no SOURCES")
  endif()
  foreach(lib ${L_LIBS})
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "panel_library(${name}): ${lib} is not declared yet; "
                          "a library builds only on the libraries below it")
    endif()
  endforeach()
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # A form is compiled once, by the library that lists it; whoever links the
  # library reaches its generated ui_<form>.h from here.
  if(L_SOURCES MATCHES "\\.ui(;|$)")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  endif()
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_target_properties(${name} PROPERTIES PANEL_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY PANEL_LIBRARIES ${name})
  if(L_WIDGET_FREE)
    set_property(GLOBAL APPEND PROPERTY PANEL_WIDGET_FREE_TARGETS ${name})
  endif()
endfunction()

# panel_add_test(<name> [WIDGET_FREE] SOURCES <files...> LIBS <targets...>)
# A Qt Test executable registered with CTest, run headless.
function(panel_add_test name)
  cmake_parse_arguments(T "WIDGET_FREE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test panel_testsupport ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PANEL_BIN_DIR})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 300)
  if(T_WIDGET_FREE)
    set_property(GLOBAL APPEND PROPERTY PANEL_WIDGET_FREE_TARGETS ${name})
  endif()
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
# ("<folder>/<file>.h") only of its own folder and of the folders whose
# libraries it links.
function(panel_add_layering_test)
  get_property(libraries GLOBAL PROPERTY PANEL_LIBRARIES)
  set(folders "")
  foreach(lib ${libraries})
    get_target_property(folder ${lib} PANEL_FOLDER)
    list(APPEND folders ${folder})
  endforeach()
  set(rules "set(PANEL_FOLDERS \"${folders}\")\n")
  foreach(lib ${libraries})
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
           COMMAND ${CMAKE_COMMAND} -D RULES=${file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake)
endfunction()
