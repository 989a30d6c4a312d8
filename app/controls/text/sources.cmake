# Text: its element, long texts, selection and rich-text spans.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/long_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_area_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_area_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/span_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/span_markup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_look.cpp
)
