# The browser build (emscripten): the libraries come from the cache that scripts/web-deps fills
# (FRISBEE_WEB_PREFIX), under the same target names the desktop build finds, so that the rest of
# the build does not know the difference. Tests and benchmarks are desktop programs.

if(NOT FRISBEE_WEB_PREFIX)
  if(DEFINED ENV{FRISBEE_WEB_CACHE})
    set(FRISBEE_WEB_PREFIX "$ENV{FRISBEE_WEB_CACHE}/prefix")
  else()
    set(FRISBEE_WEB_PREFIX "$ENV{HOME}/.cache/frisbee-web/prefix")
  endif()
endif()
set(FRISBEE_WEB_PREFIX "${FRISBEE_WEB_PREFIX}" CACHE PATH "Where scripts/web-deps installed the wasm libraries")
if(NOT EXISTS "${FRISBEE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm libraries in ${FRISBEE_WEB_PREFIX}: run scripts/web-deps first")
endif()

# Scenes are preloaded into the page's file system at this path.
set(FRISBEE_ASSET_DIR "/assets" CACHE PATH "Folder that holds build.json, scenes and prefabs")
set(FRISBEE_SOURCE_ASSETS "${CMAKE_SOURCE_DIR}/assets")

# Debian's emscripten ships libc++ 13 and no libepoxy: see src/platform/compat.
set(FRISBEE_WEB_COMPAT "${CMAKE_SOURCE_DIR}/src/platform/compat")
add_compile_options(-fexceptions "SHELL:-include ${FRISBEE_WEB_COMPAT}/web_libcxx.h")
include_directories(BEFORE SYSTEM "${FRISBEE_WEB_COMPAT}/web")
add_link_options(-fexceptions)

function(frisbee_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LIBS")
  list(TRANSFORM arg_INCLUDE PREPEND "${FRISBEE_WEB_PREFIX}/include")
  list(TRANSFORM arg_LIBS PREPEND "${FRISBEE_WEB_PREFIX}/lib/lib")
  list(TRANSFORM arg_LIBS APPEND ".a")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDE}"
                                           INTERFACE_LINK_LIBRARIES "${arg_LIBS}")
endfunction()

# Linked by path: emcc rewrites -lSDL2_mixer and the like into downloads of its own ports.
frisbee_web_library(SDL2::SDL2 INCLUDE /. /SDL2 LIBS SDL2)
frisbee_web_library(PkgConfig::SDL2_MIXER INCLUDE /SDL2 LIBS SDL2_mixer)
frisbee_web_library(PkgConfig::SDL2_TTF INCLUDE /SDL2 LIBS SDL2_ttf freetype)
frisbee_web_library(PkgConfig::BULLET INCLUDE /bullet LIBS BulletDynamics BulletCollision LinearMath)
frisbee_web_library(SQLite::SQLite3 INCLUDE /. LIBS sqlite3)
frisbee_web_library(glm::glm INCLUDE /.)
frisbee_web_library(nlohmann_json::nlohmann_json INCLUDE /.)
frisbee_web_library(PkgConfig::EPOXY)
# The writer and sound work run on the game thread in the page: no -pthread, so no special
# headers are asked of whoever serves it.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
