# Semantics: nodes of the desktop's accessibility tree, and pictures of a part
# of the page.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accessible_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/semantics_control.cpp
)
