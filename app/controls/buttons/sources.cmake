# Buttons: their behaviour (Qt Quick's button template), frame, looks and layout.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chip_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chip_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_segments_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/floating_action_button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_button_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/press_behaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segmented_button_control.cpp
)
