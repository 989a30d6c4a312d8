# Menus: the pop-up menu that drop-downs, menu buttons and context menus
# open, its look, the panel over the page that menus and search views are
# drawn on, and the menu controls.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/context_menu_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/context_menu_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_context_menu_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_menu_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_button_face.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_cascade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_item_button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu_button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/submenu_button_control.cpp
)
