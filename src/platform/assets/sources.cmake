# The recipes run per pixel and per sample at start-up; unoptimised they would take seconds, so
# they are optimised in every build type. Only the window program makes art and sound; headless
# runs need the asset names alone.
set(optimised_asset_sources
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gun_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_noise.cpp)
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/asset_names.cpp)
target_sources(platform_desktop PRIVATE
  ${optimised_asset_sources}
  ${CMAKE_CURRENT_LIST_DIR}/generated_assets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_rasterizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wav_file.cpp)
set_source_files_properties(${optimised_asset_sources} TARGET_DIRECTORY platform_desktop PROPERTIES COMPILE_OPTIONS "-O2")
