target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_type.cpp
  ${CMAKE_CURRENT_LIST_DIR}/creation_limits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world.cpp)
