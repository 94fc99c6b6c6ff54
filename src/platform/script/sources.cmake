target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/advert_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_runner.cpp)
