# The web build: the same game for the browser, compiled by emscripten against the libraries
# in QUILLORA_WEB_PREFIX (scripts/web/build-deps.sh). Only the program and its site are built
# here; tests, benchmarks and tools stay desktop programs.
if(NOT QUILLORA_WEB_PREFIX)
  message(FATAL_ERROR "set QUILLORA_WEB_PREFIX to the web libraries' prefix")
endif()
set(prefix ${QUILLORA_WEB_PREFIX})

# No threads: the page then plays from any static file server, without the cross-origin
# isolation that shared memory would need. Exceptions are part of the game's error handling.
# Optimized for size across the whole program (-Os, and link-time optimization): the download
# is what a player waits for. The option is the targets' own rather than MinSizeRel's, so that
# the worker program can leave it out: emcc keeps -Os even when -O2 follows it.
foreach(language C CXX)
  string(REPLACE "-Os" "" CMAKE_${language}_FLAGS_MINSIZEREL "${CMAKE_${language}_FLAGS_MINSIZEREL}")
endforeach()
add_compile_options(-fexceptions -flto -Os)
add_link_options(-fexceptions -flto -Os)
# Its C++ library has the coroutine types only under std::experimental (see platform/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# A file under platform/web/ replaces the file of the same path under platform/ (as app/web/ does
# under app/); the few desktop files that have no counterpart on the web are left out by name.
set(desktop_only platform/http/CurlTransfer.cpp platform/http/SocketWatch.cpp)
quillora_web_layer_sources(qplatform PLATFORM_SOURCES)
foreach(file ${desktop_only})
  list(REMOVE_ITEM PLATFORM_SOURCES ${CMAKE_SOURCE_DIR}/${file})
endforeach()

add_library(qplatform STATIC ${PLATFORM_SOURCES})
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
# Of the level generator the page's program takes only what names the levels made on the
# device and asks for them and reads them; the worker program below makes them.
set(LEVELGEN_GAME_SOURCES MadeLevels.cpp MadeLevelJob.cpp Rng.cpp)
list(TRANSFORM LEVELGEN_GAME_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/levelgen/lib/)
add_library(qlevelgen STATIC ${LEVELGEN_GAME_SOURCES})
target_link_libraries(qlevelgen PUBLIC qcore)
add_library(qgame STATIC ${GAME_SOURCES})
target_link_libraries(qgame PUBLIC qcore qlevelgen qassets qplatform PRIVATE qsimdjson)
add_library(qscenes STATIC ${SCENE_SOURCES})
target_link_libraries(qscenes PUBLIC qgame)

quillora_web_layer_sources(qapp APP_SOURCES)
add_executable(quillora ${APP_SOURCES})
target_link_libraries(quillora PRIVATE qscenes qsimdjson
  ${prefix}/lib/libSDL2_ttf.a ${prefix}/lib/libfreetype.a ${prefix}/lib/libSDL2_mixer.a
  ${prefix}/lib/libSDL2_image.a ${prefix}/lib/libSDL2.a ${prefix}/lib/libsqlite3.a)
set_target_properties(quillora PROPERTIES SUFFIX ".js")

# The page downloads the level packs, the pars and the two faces of the type itself
# (scripts/web/assemble-site.mjs) and writes them where the program reads them.
set(page_scripts web/pre.js web/store.js web/owner.js web/side-work.js)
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

# The worker program: the game's side jobs (making a level) run in it, beside the page's
# program, which carries none of their code; the page downloads its WebAssembly and hands it over.
# Its code is compiled apart, at -O2, for speed (a player waits for the level it makes; the
# first picture does not wait for it): the generator at -Os ran ten times slower. And with
# WebAssembly's own exceptions, which cost nothing until one is thrown, where the page's program
# emulates them through JavaScript.
file(GLOB LEVELGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levelgen/lib/*.cpp)
list(FILTER LEVELGEN_SOURCES EXCLUDE REGEX "/Pack(Generator|Verifier)\\.cpp$")
file(GLOB HEX_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hex/*.cpp)
set(worker_sources ${LEVELGEN_SOURCES} ${HEX_SOURCES} ${prefix}/src/simdjson.cpp)
foreach(file levels/LevelPack.cpp levels/LevelPacks.cpp levels/LevelPackSerializer.cpp platform/SideJobs.cpp
    app/OfferedJobs.cpp desktop/web-worker.cpp)
  list(APPEND worker_sources ${CMAKE_SOURCE_DIR}/${file})
endforeach()
add_executable(quillora-worker ${worker_sources})
target_include_directories(quillora-worker PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(quillora-worker SYSTEM PRIVATE ${prefix}/include)
foreach(options COMPILE_OPTIONS LINK_OPTIONS)
  get_target_property(kept quillora-worker ${options})
  list(REMOVE_ITEM kept -fexceptions -Os)
  set_target_properties(quillora-worker PROPERTIES ${options} "${kept}")
endforeach()
target_compile_options(quillora-worker PRIVATE -O2 -fwasm-exceptions)
target_link_options(quillora-worker PRIVATE -O2 -fwasm-exceptions -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_RUNTIME_METHODS=[ccall]" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/worker.js")
set_property(TARGET quillora-worker APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/worker.js)
set_target_properties(quillora-worker PROPERTIES SUFFIX ".js")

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

# The site, a step per file, so a change redoes only what depends on it: the icons and the
# backdrop's colours, the program, the worker program and the two bundles of data compressed (each with a
# description of where it lies in the site), the page and the manifest, and last the worker
# stamped with every other file's hash.
set(site ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${site})
set(assemble ${CMAKE_SOURCE_DIR}/scripts/web/assemble-site.mjs)
set(icons ${site}/icon-192.png ${site}/icon-512.png ${site}/icon-maskable-512.png)
set(colours ${CMAKE_BINARY_DIR}/colours.txt)
add_custom_command(OUTPUT ${icons} ${colours}
  COMMAND sh -c "node \"$0\" \"$1\" >\"$2\"" $<TARGET_FILE:quillora-web-icons> ${site} ${colours}
  DEPENDS quillora-web-icons
  COMMENT "Drawing the web app's icons"
  VERBATIM)

set(site_files ${icons})
set(site_descriptions)
# Adds the description KEY of a site file: its step writes it, the page step reads it.
function(quillora_site_file key)
  set(description ${CMAKE_BINARY_DIR}/site-files/${key}.json)
  set(description ${description} PARENT_SCOPE)
  set(site_descriptions ${site_descriptions} ${key}=${description} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/site-files)
foreach(program script:quillora.js:quillora wasm:quillora.wasm:quillora
    workerScript:quillora-worker.js:quillora-worker workerWasm:quillora-worker.wasm:quillora-worker)
  string(REPLACE ":" ";" program ${program})
  list(GET program 0 key)
  list(GET program 1 name)
  list(GET program 2 target)
  quillora_site_file(${key})
  add_custom_command(OUTPUT ${site}/${name}.gz ${description}
    COMMAND node ${assemble} compress ${CMAKE_BINARY_DIR}/${name} ${site} ${description}
    DEPENDS ${target} ${assemble}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND site_files ${site}/${name}.gz)
endforeach()

# The data in two bundles: what the main menu and the first packs need, and the bigger packs,
# fetched after the first picture. Each file is PATH=FILE: its path in the program's files and
# the file here.
set(start_bundle /resources/LevelPar.json=${CMAKE_SOURCE_DIR}/resources/LevelPar.json
  /resources/LevelGrades.json=${CMAKE_SOURCE_DIR}/resources/LevelGrades.json)
foreach(pack 1 2)
  list(APPEND start_bundle
    /resources/LevelPacks/levelpack${pack}=${CMAKE_SOURCE_DIR}/resources/LevelPacks/levelpack${pack})
endforeach()
foreach(face DejaVuSans DejaVuSans-Bold)
  list(APPEND start_bundle /usr/share/fonts/truetype/dejavu/${face}.ttf=${fonts}/${face}.ttf)
endforeach()
set(later_bundle)
foreach(pack 3 4 5)
  list(APPEND later_bundle
    /resources/LevelPacks/levelpack${pack}=${CMAKE_SOURCE_DIR}/resources/LevelPacks/levelpack${pack})
endforeach()
foreach(name start later)
  quillora_site_file(${name})
  set(inputs ${${name}_bundle})
  list(TRANSFORM inputs REPLACE "^[^=]*=" "")
  add_custom_command(OUTPUT ${site}/${name}.bundle.gz ${description}
    BYPRODUCTS ${CMAKE_BINARY_DIR}/${name}.bundle
    COMMAND node ${assemble} bundle ${CMAKE_BINARY_DIR}/${name}.bundle ${site} ${description} ${${name}_bundle}
    DEPENDS ${inputs} ${assemble}
    COMMENT "Bundling and compressing the ${name} data"
    VERBATIM)
  list(APPEND site_files ${site}/${name}.bundle.gz)
endforeach()

set(page_sources web/index.html web/boot.js web/manifest.webmanifest)
list(TRANSFORM page_sources PREPEND ${CMAKE_SOURCE_DIR}/)
set(descriptions ${site_descriptions})
list(TRANSFORM descriptions REPLACE "^[^=]*=" "")
add_custom_command(OUTPUT ${site}/index.html ${site}/manifest.webmanifest
  COMMAND node ${assemble} page ${CMAKE_SOURCE_DIR} ${site} ${colours} ${site_descriptions}
  DEPENDS ${page_sources} ${descriptions} ${colours} ${assemble}
  COMMENT "Writing the page"
  VERBATIM)
list(APPEND site_files ${site}/index.html ${site}/manifest.webmanifest)

# Last, once every other file is in place: the service worker and the build's hashes.
set(worker ${CMAKE_SOURCE_DIR}/web/sw.js)
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND node ${CMAKE_SOURCE_DIR}/scripts/web/stamp-worker.mjs ${worker} ${site} ${site_files}
  DEPENDS ${worker} ${site_files} ${CMAKE_SOURCE_DIR}/scripts/web/stamp-worker.mjs
  COMMENT "Stamping the service worker"
  VERBATIM)
add_custom_target(quillora-site ALL DEPENDS ${site}/sw.js)
