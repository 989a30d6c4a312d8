# Pickers: the date, date range and time picker dialogs and their parts.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calendar_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock_dial_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_picker_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_range_picker_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picker_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picker_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picker_locale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picker_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picker_shell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_picker_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_selector_item.cpp
)
