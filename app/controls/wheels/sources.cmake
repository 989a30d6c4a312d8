# Wheel pickers in the iOS look: the wheel, its rows and frame, and the
# picker, date picker and timer picker built on them.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_date_picker_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_picker_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_timer_picker_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_columns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_labels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_values.cpp
)
