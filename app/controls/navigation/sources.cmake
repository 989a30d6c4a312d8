# Navigation: the bottom navigation bars, the navigation drawer and the rail.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_navigation_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/destination_cell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/destination_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/destination_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/destination_set.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_bar_destination_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_drawer_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_indicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_rail_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_scroll.cpp
)
