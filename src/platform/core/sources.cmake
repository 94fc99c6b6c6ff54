target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio_sync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_taps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_type.cpp
  ${CMAKE_CURRENT_LIST_DIR}/creation_limits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_sync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_frame_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world.cpp)
