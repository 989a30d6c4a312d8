# Menus: the pop-up menu that drop-downs, menu buttons and context menus
# open, its look, the panel over the page that menus and search views are
# drawn on, and the menu controls.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/context_menu_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu_button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu_items.cpp
)
