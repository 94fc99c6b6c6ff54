# Every target of ours gets the same warning set; CI turns them into errors.
function(frisbee_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough
                                           -Wformat=2)
  # Clang (the browser build) spells GCC's local-shadowing warning differently.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  else()
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # GCC 12 at -O3 reports std::string and std::vector copies as overlapping or overflowing
  # (its bugs 105329 and 106199): false alarms that would stop the release build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
  if(FRISBEE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
