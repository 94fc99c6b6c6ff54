# Every target of ours gets the same warning set; CI turns them into errors.
function(frisbee_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Wimplicit-fallthrough -Wformat=2)
  if(FRISBEE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
