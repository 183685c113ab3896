# cmake -D RULES=<file> -P CheckLayering.cmake
# RULES sets PANEL_INCLUDE_DIR (the folder the libraries include from,
# src/), PANEL_FOLDERS (the folders that are libraries), PANEL_SOURCES
# ("<source>|<allowed folder>,...") and, for a folder whose library gives
# ranks, PANEL_RANKS_<folder> (one element a rank, lowest first, its file
# names apart by spaces). Fails when a source includes a header of a library
# folder that its library does not build on, and, in a folder with ranks,
# when a source is in no rank or includes a header of its folder that is in
# no rank or in a rank above its own.
#
# An include is read as the compiler reads it: a directive ("#" and
# "include", blanks or none around them, a line continued by a backslash
# joined to the next) outside comments and literals (a raw string literal
# is read as a plain one: the sources hold none); "..." is looked for
# beside the source first, then in PANEL_INCLUDE_DIR, <...> there only. One
# found in neither (Qt's, the system's, a generated header) is not the
# project's.
cmake_minimum_required(VERSION 3.25)
include(${RULES})

# The project's headers that source includes, each "<folder>/<file>|<the
# directive as written>", the path as found below PANEL_INCLUDE_DIR.
function(included_headers source out)
  file(READ ${source} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\\\n" "" text "${text}")
  # Tokens from the left: a comment or a literal is passed over whole, so
  # that nothing in it is taken for a directive, and a directive begins a
  # line.
  string(REGEX MATCHALL "/\\*([^*]|\\*+[^*/])*\\*+/|//[^\n]*|\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|\n[ \t]*#[ \t]*include[ \t]*(\"[^\"\n]*\"|<[^>\n]*>)"
         tokens "\n${text}")
  get_filename_component(here ${source} DIRECTORY)
  set(found "")
  foreach(token ${tokens})
    if(NOT token MATCHES "^\n[ \t]*#[ \t]*include[ \t]*([\"<])(.*).$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_2}")
    set(places ${PANEL_INCLUDE_DIR})
    if(CMAKE_MATCH_1 STREQUAL "\"")
      list(PREPEND places ${here})
    endif()
    string(STRIP "${token}" directive)
    foreach(place ${places})
      get_filename_component(path "${place}/${name}" ABSOLUTE)
      if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
        file(RELATIVE_PATH relative ${PANEL_INCLUDE_DIR} ${path})
        list(APPEND found "${relative}|${directive}")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(errors "")
set(upward "")
foreach(entry ${PANEL_SOURCES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(GET parts 1 allowed)
  string(REPLACE "," ";" allowed "${allowed}")
  get_filename_component(own ${source} DIRECTORY)
  get_filename_component(own ${own} NAME)
  get_filename_component(unit ${source} NAME_WE)
  set(ranks "${PANEL_RANKS_${own}}")
  set(rank -1)
  set(i 0)
  foreach(names ${ranks})
    string(REPLACE " " ";" names "${names}")
    if(unit IN_LIST names)
      set(rank ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  if(ranks AND rank LESS 0)
    string(APPEND upward "${source}: in no rank of ${own}\n")
  endif()
  included_headers(${source} includes)
  foreach(include ${includes})
    string(REPLACE "|" ";" include "${include}")
    list(GET include 0 header)
    list(GET include 1 line)
    if(NOT header MATCHES "^([^/]+)/")
      continue()
    endif()
    set(folder ${CMAKE_MATCH_1})
    if(folder IN_LIST PANEL_FOLDERS AND NOT folder IN_LIST allowed)
      string(APPEND errors "${source}: ${line}\n")
    endif()
    if(NOT ranks OR NOT folder STREQUAL own OR rank LESS 0)
      continue()
    endif()
    get_filename_component(included ${header} NAME_WE)
    set(j 0)
    set(found FALSE)
    foreach(names ${ranks})
      string(REPLACE " " ";" names "${names}")
      if(included IN_LIST names)
        set(found TRUE)
        break()
      endif()
      math(EXPR j "${j} + 1")
    endforeach()
    if(NOT found)
      string(APPEND upward "${source}: ${line} (in no rank of ${own})\n")
    elseif(j GREATER rank)
      string(APPEND upward "${source}: ${line} (rank ${j} above ${unit}'s ${rank})\n")
    endif()
  endforeach()
endforeach()
set(said "")
if(errors)
  string(APPEND said "Includes against the library layering:\n${errors}")
endif()
if(upward)
  string(APPEND said "Includes against the ranks of a folder (its CMakeLists.txt):\n${upward}")
endif()
if(said)
  message(FATAL_ERROR "${said}")
endif()
