# The layers of the game, bottom to top, each a library that links only the ones below it: the
# folders whose sources it compiles, and the files it takes from a lower layer's folder. The
# desktop build, the web build (cmake/Web.cmake) and the web fonts' glyph list read this one
# definition, so a folder is named nowhere else.
#   qplatform  the engine the game runs in: the only code that sees SDL, SQLite and curl
#   qassets    pictures and sounds made in code
#   qcore      the plain code that needs no scene object: the level model and reader, hex
#              coordinates and the pure solution rule, a level's state and session in play,
#              progress and save-state models and savers, statistics data and query encoding
#   qgame      the components, one folder per area; the statistics sender is one of them
#   qscenes    the scenes that assemble the components
#   qapp       the program's shell: command line, settings, window, frame loop
set(QUILLORA_LAYERS qplatform qassets qcore qgame qscenes qapp)
set(QUILLORA_qplatform_FOLDERS platform)
set(QUILLORA_qassets_FOLDERS assets)
set(QUILLORA_qcore_FOLDERS levels hex play progress stats)
set(QUILLORA_qgame_FOLDERS engine board game hints menus ads tools settings)
set(QUILLORA_qgame_FILES stats/StatsSender.cpp)
set(QUILLORA_qscenes_FOLDERS scenes)
set(QUILLORA_qapp_FOLDERS app)

# Sources are collected per folder, so adding a file needs no edit here.
function(quillora_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Every folder of the layers.
function(quillora_layer_folders out)
  set(folders)
  foreach(layer ${QUILLORA_LAYERS})
    list(APPEND folders ${QUILLORA_${layer}_FOLDERS})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The sources of LAYER: its folders' files but those another layer takes, and the files it takes.
# A folder's web/ subfolder holds the web build's variants (quillora_web_layer_sources).
function(quillora_layer_sources layer out)
  quillora_sources(files ${QUILLORA_${layer}_FOLDERS})
  foreach(dir ${QUILLORA_${layer}_FOLDERS})
    list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/web/")
  endforeach()
  foreach(other ${QUILLORA_LAYERS})
    foreach(file ${QUILLORA_${other}_FILES})
      if(other STREQUAL layer)
        list(APPEND files ${CMAKE_SOURCE_DIR}/${file})
      else()
        list(REMOVE_ITEM files ${CMAKE_SOURCE_DIR}/${file})
      endif()
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The sources of LAYER in the web build: a file under a folder's web/ replaces the file of the same
# path without it, or is added where there is none.
function(quillora_web_layer_sources layer out)
  quillora_layer_sources(${layer} files)
  foreach(dir ${QUILLORA_${layer}_FOLDERS})
    file(GLOB_RECURSE variants CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/web/*.cpp)
    foreach(variant ${variants})
      string(REPLACE "/${dir}/web/" "/${dir}/" replaced ${variant})
      list(REMOVE_ITEM files ${replaced})
      list(APPEND files ${variant})
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The layer that holds the file PATH (relative to the source root, a header or a source), or
# nothing when no layer does. A file a layer takes by name wins over its folder's layer.
function(quillora_layer_of path out)
  string(REGEX REPLACE "\\.[^./]*$" "" stem ${path})
  string(REGEX REPLACE "/.*" "" folder ${path})
  set(found)
  foreach(layer ${QUILLORA_LAYERS})
    set(taken ${QUILLORA_${layer}_FILES})
    list(TRANSFORM taken REPLACE "\\.[^./]*$" "")
    if(stem IN_LIST taken)
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
    if(folder IN_LIST QUILLORA_${layer}_FOLDERS)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The lowest layer that holds every quoted include of the file SOURCE (qplatform when it
# includes none of theirs).
function(quillora_layer_for_includes source out)
  file(STRINGS ${source} includes REGEX "^#include \"")
  list(TRANSFORM includes REPLACE "^#include \"([^\"]*)\".*" "\\1")
  set(highest 0)
  foreach(include ${includes})
    quillora_layer_of(${include} layer)
    list(FIND QUILLORA_LAYERS "${layer}" index)
    if(index GREATER highest)
      set(highest ${index})
    endif()
  endforeach()
  list(GET QUILLORA_LAYERS ${highest} layer)
  set(${out} ${layer} PARENT_SCOPE)
endfunction()
