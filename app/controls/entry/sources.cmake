# Text entry: fields with their editor, edit rules and decorated frame.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/auto_complete_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autofill_group_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dropdown_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dropdown_m2_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_border_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_decorator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_labels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_listener_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/one_line_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_field_control.cpp
)
