target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui_anchor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_layout.cpp)
