target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/finger_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_viewport.cpp)
target_sources(platform_desktop PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/page_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_event_translator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_window.cpp)
