# Tables: the data table, its heading and its rows in view.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/data_table_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_table_heading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_table_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_table_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_widths.cpp
)
