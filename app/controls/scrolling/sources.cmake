# Lists, grids, page views and the scrollable wrapper.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/auto_scroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_view_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/items_view_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lazy_children.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_view_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_view_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_notifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_view_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollable_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollbar_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollbar_item.cpp
)
