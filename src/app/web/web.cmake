# The browser build of the program: frisbee.html, .js, .wasm and .data (the scenes and fonts,
# preloaded into the page's file system).
add_executable(frisbee web_main.cpp web_page.cpp)
frisbee_warnings(frisbee)
# EM_ASM blocks name their arguments $0, $1, ...
target_compile_options(frisbee PRIVATE -Wno-dollar-in-identifier-extension -Wno-gnu-zero-variadic-macro-arguments)
target_link_libraries(frisbee PRIVATE app_desktop)
set_target_properties(frisbee PROPERTIES SUFFIX ".html")

set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(font_dir /usr/share/fonts/truetype/dejavu)
target_link_options(frisbee PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,FS]"
  # SDL's sound and events call these JavaScript helpers; the names start with "$", which no
  # build tool passes through unharmed, so they are read from a file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library_functions.json
  # The socket calls the desktop reachability probe links in need these C helpers exported
  # (emscripten 3.1.6 leaves them out); the page itself uses navigator.onLine.
  -sEXPORTED_FUNCTIONS=@${web_dir}/exported_functions.json
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/page.js"
  "SHELL:--preload-file ${FRISBEE_SOURCE_ASSETS}@${FRISBEE_ASSET_DIR}"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET frisbee APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/page.js
                                             ${web_dir}/library_functions.json ${web_dir}/exported_functions.json)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${FRISBEE_SOURCE_ASSETS}/*)
set_property(TARGET frisbee APPEND PROPERTY LINK_DEPENDS ${asset_files})
