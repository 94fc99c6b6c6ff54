target_sources(platform_desktop PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mixer_audio.cpp)
