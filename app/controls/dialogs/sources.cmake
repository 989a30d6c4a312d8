# Dialogs and sheets, and the modal route they are shown on.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alert_dialog_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/banner_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bottom_sheet_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_action_sheet_action_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_action_sheet_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_presence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_handshake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_route.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/snack_bar_control.cpp
)
