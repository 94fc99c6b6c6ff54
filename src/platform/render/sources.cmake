target_sources(platform_desktop PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gl_asset_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_edge_smoothing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_frame_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_text_cache.cpp)
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mip_level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_diameter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_batch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_frustum.cpp)
# Runs per pixel over every texture at start-up; unoptimised it would add visibly to it.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/mip_level.cpp TARGET_DIRECTORY platform
  PROPERTIES COMPILE_OPTIONS "-O2")
