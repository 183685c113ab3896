# cmake -D CHECK=<CheckLayering.cmake> -D WORK=<scratch folder> -P tst_checklayering.cmake
# Runs the check on one source a case, in a tree of three library folders
# below WORK/src: low (builds on nothing), high (builds on low) and ranked
# (its files in the ranks "a", then "b"; "c" in none). A case names the
# source, its text and what the check must say: "" where it passes, else a
# text of its failure (compared with blanks and line breaks as one blank).
cmake_minimum_required(VERSION 3.25)
set(src ${WORK}/src)
file(REMOVE_RECURSE ${WORK})
foreach(header low/l.h high/h.h ranked/a.h ranked/b.h ranked/c.h)
  file(WRITE ${src}/${header} "#pragma once\n")
endforeach()

set(failures "")
# check(<case> <source below src> <text> <expected>)
function(check case source text expected)
  file(WRITE ${src}/${source} "${text}")
  get_filename_component(folder ${source} DIRECTORY)
  set(allowed ${folder})
  if(folder STREQUAL "high")
    set(allowed "high,low")
  endif()
  file(WRITE ${WORK}/rules.cmake "set(PANEL_INCLUDE_DIR \"${src}\")\n"
                                 "set(PANEL_FOLDERS \"low;high;ranked\")\n"
                                 "set(PANEL_RANKS_ranked \"a;b\")\n"
                                 "set(PANEL_SOURCES \"${src}/${source}|${allowed}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D RULES=${WORK}/rules.cmake -P ${CHECK} TIMEOUT 60
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  file(REMOVE ${src}/${source})
  if(expected STREQUAL "" AND failed)
    string(APPEND failures "${case}: fails (${failed}), where it passes:\n${said}\n")
  elseif(NOT expected STREQUAL "" AND NOT failed)
    string(APPEND failures "${case}: passes, where it says \"${expected}\"\n")
  elseif(NOT expected STREQUAL "")
    # CMake lays a message out anew: its blanks and line breaks differ.
    string(REGEX REPLACE "[ \t\n]+" " " said "${said}")
    string(REGEX REPLACE "[ \t\n]+" " " expected "${expected}")
    string(FIND "${said}" "${expected}" at)
    if(at LESS 0)
      string(APPEND failures "${case}: does not say \"${expected}\":\n${said}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(against "low/user.cpp: ")
check("an include of a folder below" high/user.cpp "#include \"low/l.h\"\n" "")
check("an include of a folder above" low/user.cpp "#include \"high/h.h\"\n" "${against}#include \"high/h.h\"")
check("blanks after #include" low/user.cpp "#include  \"high/h.h\"\n" "${against}#include  \"high/h.h\"")
check("blanks after #" low/user.cpp "#  include \"high/h.h\"\n" "${against}#  include")
check("tabs" low/user.cpp "\t#\tinclude\t\"high/h.h\"\n" "${against}#\tinclude")
check("no blank before the name" low/user.cpp "#include<high/h.h>\n" "${against}#include<high/h.h>")
check("<> of the project's header" low/user.cpp "#include <high/h.h>\n" "${against}#include <high/h.h>")
check("a path from the source's folder" low/user.cpp "#include \"../high/h.h\"\n" "${against}#include \"../high/h.h\"")
check("a line continued" low/user.cpp "#include \\\n\"high/h.h\"\n" "${against}#include \"high/h.h\"")
check("the system's and Qt's headers" low/user.cpp "#include <QString>\n#include <vector>\n#include \"ui_form.h\"\n" "")
check("in a line comment" low/user.cpp "// #include \"high/h.h\"\n" "")
check("in a block comment" low/user.cpp "/* Was:\n#include \"high/h.h\"\n*/\n#include \"low/l.h\"\n" "")
check("in a block comment with stars" low/user.cpp "/** x **\n#include \"high/h.h\"\n**/\n" "")
check("after a block comment holding //" low/user.cpp "/* see //x */\n#include \"high/h.h\"\n"
      "${against}#include \"high/h.h\"")
check("after a string holding /*" low/user.cpp "const char *p = \"/*\";\n#include \"high/h.h\"\n// */\n"
      "${against}#include \"high/h.h\"")
check("after a character holding \"" low/user.cpp "char q = '\"'; const char *p = \"/*\";\n#include \"high/h.h\"\n// */\n"
      "${against}#include \"high/h.h\"")
check("after a line comment holding /*" low/user.cpp "// /*\n#include \"high/h.h\"\n// */\n" "${against}#include \"high/h.h\"")
check("in a string" low/user.cpp "const char *p = \"\\\n#include \\\"high/h.h\\\"\";\n" "")

check("a rank below, without the folder" ranked/b.cpp "#include \"a.h\"\n" "")
check("a rank above" ranked/a.cpp "#include \"ranked/b.h\"\n" "(rank 1 above a's 0)")
check("a rank above, without the folder" ranked/a.cpp "#include \"b.h\"\n" "(rank 1 above a's 0)")
check("a rank above, <> of the folder" ranked/a.cpp "#include <ranked/b.h>\n" "(rank 1 above a's 0)")
check("a rank above, blanks after #" ranked/a.cpp "# include \"b.h\"\n" "(rank 1 above a's 0)")
check("a header in no rank, without the folder" ranked/a.cpp "#include \"c.h\"\n" "(in no rank of ranked)")
check("a source in no rank" ranked/c.cpp "#include \"a.h\"\n" "in no rank of ranked")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
