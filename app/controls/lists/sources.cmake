# Lists: tiles, collapsible sections and the reorderable list.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/expansion_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/expansion_panel_list_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/expansion_tile_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_tile_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_tile_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reorder_gesture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reorderable_drag_handle_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reorderable_list_view_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_row.cpp
)
