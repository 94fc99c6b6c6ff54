target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/collider_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/disc_box_contact.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trigger_pairs.cpp)
