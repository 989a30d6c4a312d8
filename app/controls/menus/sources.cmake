# Menus: the pop-up menu that drop-downs and menu buttons open, and its look.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/menu_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_row.cpp
)
