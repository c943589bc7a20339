# The web build: the same game for the browser, compiled by emscripten against the libraries
# in QUILLORA_WEB_PREFIX (scripts/web/build-deps.sh). Only the program and its site are built
# here; tests, benchmarks and tools stay desktop programs.
if(NOT QUILLORA_WEB_PREFIX)
  message(FATAL_ERROR "set QUILLORA_WEB_PREFIX to the web libraries' prefix")
endif()
set(prefix ${QUILLORA_WEB_PREFIX})

# No threads: the page then plays from any static file server, without the cross-origin
# isolation that shared memory would need. Exceptions are part of the game's error handling.
# Optimized for size across the whole program (-Os from MinSizeRel, and link-time
# optimization): the download is what a player waits for.
add_compile_options(-fexceptions -flto)
add_link_options(-fexceptions -flto)
# Its C++ library has the coroutine types only under std::experimental (see platform/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# A file under platform/web/ replaces the file of the same path under platform/; the few
# desktop files that have no counterpart on the web are left out by name.
set(desktop_only platform/http/CurlTransfer.cpp platform/http/SocketWatch.cpp)
quillora_layer_sources(qplatform PLATFORM_SOURCES)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/platform/web/")
file(GLOB_RECURSE WEB_VARIANTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
foreach(variant ${WEB_VARIANTS})
  string(REPLACE "/platform/web/" "/platform/" replaced ${variant})
  list(REMOVE_ITEM PLATFORM_SOURCES ${replaced})
endforeach()
foreach(file ${desktop_only})
  list(REMOVE_ITEM PLATFORM_SOURCES ${CMAKE_SOURCE_DIR}/${file})
endforeach()

add_library(qplatform STATIC ${PLATFORM_SOURCES} ${WEB_VARIANTS})
target_include_directories(qplatform PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(qplatform SYSTEM PRIVATE ${prefix}/include ${prefix}/include/SDL2)
target_compile_definitions(qplatform PUBLIC
  QUILLORA_VERSION="${PROJECT_VERSION}"
  QUILLORA_RESOURCES_DIR="/resources")

quillora_layer_sources(qassets ASSET_SOURCES)
add_library(qassets STATIC ${ASSET_SOURCES})
target_link_libraries(qassets PUBLIC qplatform)

# simdjson's single-file form, compiled with the game's flags.
add_library(qsimdjson STATIC ${prefix}/src/simdjson.cpp)
target_include_directories(qsimdjson SYSTEM PUBLIC ${prefix}/include)

# The layers as on the desktop, each a library that links only the ones below it.
add_library(qcore STATIC ${CORE_SOURCES})
target_link_libraries(qcore PUBLIC qplatform PRIVATE qsimdjson)
add_library(qgame STATIC ${GAME_SOURCES})
target_link_libraries(qgame PUBLIC qcore qassets qplatform PRIVATE qsimdjson)
add_library(qscenes STATIC ${SCENE_SOURCES})
target_link_libraries(qscenes PUBLIC qgame)

quillora_layer_sources(qapp APP_SOURCES)
add_executable(quillora ${APP_SOURCES})
target_link_libraries(quillora PRIVATE qscenes qsimdjson
  ${prefix}/lib/libSDL2_ttf.a ${prefix}/lib/libfreetype.a ${prefix}/lib/libSDL2_mixer.a
  ${prefix}/lib/libSDL2_image.a ${prefix}/lib/libSDL2.a ${prefix}/lib/libsqlite3.a)
set_target_properties(quillora PROPERTIES SUFFIX ".js")

# The page downloads the level packs, the pars and the two faces of the type itself
# (scripts/web/assemble-site.mjs) and writes them where the program reads them.
set(page_scripts web/pre.js web/store.js web/owner.js)
list(TRANSFORM page_scripts PREPEND ${CMAKE_SOURCE_DIR}/)
list(TRANSFORM page_scripts PREPEND "SHELL:--pre-js " OUTPUT_VARIABLE pre_js_options)
target_link_options(quillora PRIVATE
  # The whole program optimised once more for size as it is linked: some 10 KB less to download.
  -Oz
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sFETCH=1 -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  # SDL's renderer draws with WebGL 1's own calls; turning on every extension the browser
  # offers costs the start some 20 ms.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS,ccall]"
  # SDL's web audio needs these two; their names start with "$", kept out of the shell in a file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  ${pre_js_options})
set_property(TARGET quillora APPEND PROPERTY LINK_DEPENDS ${page_scripts})

# The web app's icons, drawn at build time by the game's own icon code: a second program, for
# node, that writes real files (NODERAWFS) into the site.
add_executable(quillora-web-icons ${CMAKE_SOURCE_DIR}/desktop/web-icons.cpp ${CMAKE_SOURCE_DIR}/app/AppIcon.cpp)
target_link_libraries(quillora-web-icons PRIVATE qscenes
  ${prefix}/lib/libSDL2_image.a ${prefix}/lib/libSDL2.a)
# Its WebAssembly is compiled at once from the file: emscripten's asynchronous start would fetch
# it, and a node with fetch cannot fetch a path.
target_link_options(quillora-web-icons PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(quillora-web-icons PROPERTIES SUFFIX ".js")

# The two faces of the type, cut down to the glyphs the game draws: the characters that the
# layers' folders and the resources spell.
quillora_layer_folders(glyph_folders)
list(APPEND glyph_folders resources)
list(TRANSFORM glyph_folders PREPEND ${CMAKE_SOURCE_DIR}/)
set(glyph_inputs)
foreach(folder ${glyph_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*)
  list(APPEND glyph_inputs ${found})
endforeach()
set(fonts ${CMAKE_BINARY_DIR}/fonts)
set(glyphs ${fonts}/glyphs.txt)
file(MAKE_DIRECTORY ${fonts})
add_custom_command(OUTPUT ${glyphs}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web/glyphs.py ${glyphs} ${glyph_folders}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/glyphs.py ${glyph_inputs}
  COMMENT "Listing the glyphs the game draws"
  VERBATIM)
set(font_files)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${fonts}/${face}.ttf
    COMMAND pyftsubset /usr/share/fonts/truetype/dejavu/${face}.ttf --text-file=${glyphs}
      --layout-features=* --drop-tables+=FFTM --output-file=${fonts}/${face}.ttf
    DEPENDS ${glyphs}
    COMMENT "Cutting ${face} down to those glyphs"
    VERBATIM)
  list(APPEND font_files ${fonts}/${face}.ttf)
endforeach()
add_custom_target(quillora-web-fonts ALL DEPENDS ${font_files})

