target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_pool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequence_owner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequence_promise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequence_scheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequence_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wake_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wake_wheel.cpp)
