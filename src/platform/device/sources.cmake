target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/desktop_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reachability_monitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reachability_probe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_address.cpp)
