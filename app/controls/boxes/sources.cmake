# Cards, dividers and the other simple boxes.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/card_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/divider_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pass_through_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/responsive_row_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rotated_box_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/safe_area_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_child_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transparent_pointer_control.cpp
)
