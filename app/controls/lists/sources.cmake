# Lists: tiles, collapsible sections and the reorderable list.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/list_tile_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_tile_look.cpp
)
