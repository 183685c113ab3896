# cmake -D RULES=<file> -P CheckLayering.cmake
# RULES sets PANEL_FOLDERS (the folders that are libraries) and PANEL_SOURCES
# ("<source>|<allowed folder>,..."). Fails when a source includes a header of
# a library folder that its library does not build on.
cmake_minimum_required(VERSION 3.25)
include(${RULES})
set(errors "")
foreach(entry ${PANEL_SOURCES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(GET parts 1 allowed)
  string(REPLACE "," ";" allowed "${allowed}")
  file(STRINGS ${source} includes REGEX "^#include \"[a-z0-9_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([a-z0-9_]+)/.*" "\\1" folder "${line}")
    if(folder IN_LIST PANEL_FOLDERS AND NOT folder IN_LIST allowed)
      string(APPEND errors "${source}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Includes against the library layering:\n${errors}")
endif()
