target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gl_asset_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_frame_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_text_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sample_frames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_batch.cpp)
