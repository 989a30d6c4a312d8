# Dialogs and sheets: the modal route they are shown on.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/modal_route.cpp
)
