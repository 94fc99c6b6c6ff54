target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scene_parser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_library.cpp)
