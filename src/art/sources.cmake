# The recipes run per pixel and per sample at start-up; unoptimised they would take seconds, so
# they are optimised in every build type.
set(optimised_art_sources
  ${CMAKE_CURRENT_LIST_DIR}/gun_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_recipes.cpp)
target_sources(platform PRIVATE ${optimised_art_sources} ${CMAKE_CURRENT_LIST_DIR}/asset_names.cpp)
set_source_files_properties(${optimised_art_sources} TARGET_DIRECTORY platform PROPERTIES COMPILE_OPTIONS "-O2")
