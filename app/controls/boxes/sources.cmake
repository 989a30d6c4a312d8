# Cards, dividers and the other simple boxes.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/catalogue.cpp
)
