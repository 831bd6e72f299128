# Every subsystem has a library of plain modules (no widgets) made of the
# sources in src/<name>/ and its sub-folders, and a library of its windows
# and dialogs made of the sources in src/<name>/ui/ and its sub-folders.
# Sources are picked up recursively by name, so a new module or a new
# sub-folder needs no edit here.
#
# PUBLIC names what the library's headers expose, PRIVATE what only its
# sources use. The include folders of a PRIVATE library do not reach the
# libraries and tests above, so a header of libxml2 (kept behind
# core/xml/xml.h) fails to compile anywhere else. The program's own libraries
# share the include root src/, so between them the two words record what a
# header exposes but stop no include. A library without sources yet is an
# interface of its PUBLIC links only.
#
# The libraries are shared: every test program links most of them, and as
# static libraries each of some two hundred tests carried its own copy of
# their code and debugging data (17 GB for the two builds of the suite).
# A shared library must link what it uses (--no-undefined), so a missing
# link fails at once instead of in whichever program links it first. The
# program finds them in the build tree by its run path, and once installed
# in its own folder under lib/; their files are named libtervina-<name>.so,
# so no library of the system's can stand in for one of them.
#
# Each library is recorded in the global property TERVINA_PLAIN_LIBRARIES or
# TERVINA_UI_LIBRARIES, so the build's own layering tests cover a new
# subsystem without being told.

# The files under `folder` that match the patterns, relative to it, so that
# the caller's filters never see the characters of the checkout's own path.
# Hidden files (an editor's locks and swap files) are left out.
function(tervina_files out folder)
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${patterns})
  list(FILTER files EXCLUDE REGEX "(^|/)\\.")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(_tervina_library name kind sources)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TERVINA_${kind}_LIBRARIES ${name})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME tervina-${name} INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${name} LIBRARY DESTINATION ${TERVINA_INSTALL_LIBDIR})
endfunction()

# tervina_plain_library(<name> [PUBLIC <libs>...] [PRIVATE <libs>...])
function(tervina_plain_library name)
  tervina_files(sources ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "^ui/")
  _tervina_library(${name} PLAIN "${sources}" ${ARGN})
endfunction()

# tervina_ui_library(<name> [PUBLIC <libs>...] [PRIVATE <libs>...]) makes
# <name>_ui; it always exposes its plain library and Qt Widgets. It is a
# target even before the subsystem has windows, so the windows of the
# subsystems above can link it.
function(tervina_ui_library name)
  tervina_files(sources ${CMAKE_CURRENT_SOURCE_DIR}/ui *.cpp *.h)
  list(TRANSFORM sources PREPEND ui/)
  _tervina_library(${name}_ui UI "${sources}" PUBLIC ${name} Qt6::Widgets ${ARGN})
endfunction()
