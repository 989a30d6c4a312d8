# Tabs: the shared controller, the bar, the swipeable pages and the tab.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tab_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_bar_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_bar_view_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_indicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabs_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabs_follower.cpp
)
