# Pictures: the Image, RawImage and CircleAvatar elements, the picture
# building they share (also for pictures inside other controls), the frame
# stream of RawImage and the SVG renderer from Qt's own module.
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(zuna_controls PUBLIC Qt6::Svg)
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/circle_avatar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_picture_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_stream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_building.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raw_image_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_item.cpp
)
