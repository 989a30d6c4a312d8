# Selection controls: check boxes, radios, switches and sliders, with the
# pressable row and the slider frame they share, and their looks per design.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/check_box_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkbox_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkbox_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cupertino_colors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_group_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_slider_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_range.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_track_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switch_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switch_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switch_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toggle_row.cpp
)
