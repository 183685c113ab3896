# cmake -D CXX=<compiler> -D INCLUDES=<dirs> -D OUT=<file> -D DEPFILE=<file> -P MocMacros.cmake
# Writes to OUT every macro that the toolkit's modules Core, Gui, Sql, Test
# and Widgets (found in INCLUDES) define, as moc sees them (Q_MOC_RUN), less
# the module switches QT_<MODULE>_LIB that a program's own build sets: moc
# reads OUT instead of the headers. DEPFILE names every header read, so that
# the build makes OUT again when one of them changes (an upgrade of the
# toolkit).
cmake_minimum_required(VERSION 3.25)
set(flags "")
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
set(header ${OUT}.in)
file(WRITE ${header} "#include <QtCore>\n#include <QtGui>\n#include <QtSql>\n#include <QtTest>\n#include <QtWidgets>\n")
execute_process(
  COMMAND ${CXX} -std=c++17 -dM -E -MD -MF ${DEPFILE} -MT ${OUT}
          -DQ_MOC_RUN -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_SQL_LIB ${flags} -x c++ ${header}
  OUTPUT_VARIABLE macros RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${CXX} -dM -E ${header}: ${rc}")
endif()
string(REGEX REPLACE "#define (QT_[A-Z0-9_]+_LIB|Q_MOC_RUN) [^\n]*\n" "" macros "${macros}")
if(NOT macros MATCHES "#define Q_OBJECT ")
  message(FATAL_ERROR "${CXX} listed no Q_OBJECT among the toolkit's macros: "
                      "the toolkit's headers have changed; build the tests with -DPANEL_TEST_MOC_MACROS=OFF")
endif()
file(WRITE ${OUT} "${macros}")
