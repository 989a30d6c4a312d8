# The top bars of views and pagelets, and the bottom bar.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bar_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bottom_app_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_app_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/implied_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notched_outline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notched_surface.cpp
)
