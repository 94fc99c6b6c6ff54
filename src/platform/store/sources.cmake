target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/database_backup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/database_file_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/database_set_aside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_progress_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_checksum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_failure_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wal_damage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer_values.cpp)
