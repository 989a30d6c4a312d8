# Menus: the pop-up menu that drop-downs and menu buttons open, its look,
# and the panel over the page that menus and search views are drawn on.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/menu_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay_panel.cpp
)
