target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ad_event_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_handle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_handlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/house_ad_provider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interstitial_ad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rewarded_video_service.cpp)
