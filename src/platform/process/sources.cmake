target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/flush_on_terminate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sibling_program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stop_signals.cpp)
