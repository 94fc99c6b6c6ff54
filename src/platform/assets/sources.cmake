# The recipes' machinery runs per pixel and per sample at start-up; unoptimised it would take
# seconds, so it is optimised in every build type. It is plain code, so headless runs link it with
# the game's recipe tables (they need the asset names); only making pictures with lettering, and
# keeping what was made, belong to the window program.
set(optimised_asset_sources
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_noise.cpp)
target_sources(platform PRIVATE
  ${optimised_asset_sources}
  ${CMAKE_CURRENT_LIST_DIR}/asset_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_data.cpp)
target_sources(platform_desktop PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/generated_assets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_rasterizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wav_file.cpp)
set_source_files_properties(${optimised_asset_sources} TARGET_DIRECTORY platform PROPERTIES COMPILE_OPTIONS "-O2")
