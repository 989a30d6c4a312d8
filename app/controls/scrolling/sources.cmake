# Lists, grids, page views and the scrollable wrapper.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/catalogue.cpp
)
