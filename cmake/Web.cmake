# The web build (preset "web", compiled with Emscripten): the game as bistro.js +
# bistro.wasm for web/index.html. No SDL, SQLite or SDL_ttf: the page gives the
# program its canvas, pointer, sound and storage (platform/backends/web).

# nlohmann/json is headers only; the build sees Debian's copy through a folder
# holding just that one link, not the whole of /usr/include (whose C library
# headers would shadow Emscripten's).
function(bistro_web_json)
  set(root ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "The web build needs nlohmann/json headers: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/nlohmann ${root}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${root})
endfunction()

# The store is the browser's: the SQLite store, its lock and the opener that picks it stay out.
function(bistro_web_without_sqlite target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "/(SqlitePrefStore|PrefStoreOpener|PrefStoreLock)\\.cpp$")
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

# The page's program, and the page's files beside it in build/web/page/.
function(bistro_web_page)
  set(page ${CMAKE_BINARY_DIR}/page)
  add_executable(bistro app/web/WebMain.cpp app/web/WebHost.cpp app/GameHooks.cpp app/FocusPause.cpp app/BackKey.cpp
                        app/Options.cpp app/PrefText.cpp)
  bistro_include_root(bistro ${ALL_FOLDERS})
  target_link_libraries(bistro PRIVATE game platform_web)
  set(imports ${CMAKE_SOURCE_DIR}/web/bistro_imports.js)
  target_link_options(bistro PRIVATE
    --js-library ${imports}
    "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sEXPORTED_RUNTIME_METHODS=[]
    -fwasm-exceptions)
  set_property(TARGET bistro APPEND PROPERTY LINK_DEPENDS ${imports})
  set_target_properties(bistro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX ".js")
  set(files page.js manifest.webmanifest icon-192.png icon-512.png)
  set(copied)
  foreach(f IN LISTS files)
    add_custom_command(OUTPUT ${page}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${page}/${f}
      DEPENDS ${CMAKE_SOURCE_DIR}/web/${f} VERBATIM)
    list(APPEND copied ${page}/${f})
  endforeach()
  # index.html (with the program's size), sw.js (with this build's name) and the
  # compressed copies scripts/web serves; build.txt holds the build's name.
  find_program(BISTRO_NODE NAMES node nodejs REQUIRED)
  set(pack ${CMAKE_SOURCE_DIR}/scripts/pack_page.mjs)
  set(packed)
  foreach(f index.html page.js bistro.js bistro.wasm manifest.webmanifest sw.js)
    list(APPEND packed ${page}/${f}.gz ${page}/${f}.br)
  endforeach()
  add_custom_command(OUTPUT ${page}/build.txt
    BYPRODUCTS ${page}/index.html ${page}/sw.js ${packed}
    COMMAND ${BISTRO_NODE} ${pack} ${CMAKE_SOURCE_DIR}/web ${page}
    DEPENDS bistro ${page}/bistro.js ${copied} ${pack} ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
    COMMENT "Packing the page: index.html, sw.js and the compressed copies" VERBATIM)
  add_custom_target(web_page ALL DEPENDS ${page}/build.txt)
endfunction()

# WebAssembly's own exceptions (every current browser has them): a call that may
# throw stays inside the program instead of going out through a JavaScript
# wrapper, which makes each frame cheaper and the program 15 % smaller. The
# first build makes Emscripten's C++ library in that flavour, once, in its cache.
add_compile_options(-fwasm-exceptions)
# The page is downloaded before a phone can show anything: the program is made
# as small as it goes (link-time optimisation, -Oz), about 5 % less to fetch.
add_compile_options(-flto -Oz)
add_link_options(-flto -Oz)
# Clang 14 spells coroutines the experimental way (see platform/core/Coroutine.h) and says so on every one.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
