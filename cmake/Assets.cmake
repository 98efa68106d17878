# Pictures, icons and the app font, compiled into the resources of the
# libraries that read them: the font and the built-in backgrounds into
# pinvale_core (the state loads the font, the picture fetcher copies the
# backgrounds), the icons into pinvale_ui.
# Icons are SVGs of our own (src/assets/icons); the five built-in backgrounds are
# painted at build time by tools/make_backgrounds; the font is taken from
# Debian's fonts-noto-core at build time and not committed.

set(pinvale_gen ${CMAKE_BINARY_DIR}/generated)

# App font
set(pinvale_font_src /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf)
set(pinvale_font_bold_src /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
if(NOT EXISTS ${pinvale_font_src})
  message(FATAL_ERROR "Noto Sans is missing: run tools/install-deps.sh (fonts-noto-core)")
endif()
configure_file(${pinvale_font_src} ${pinvale_gen}/assets/fonts/NotoSans-Regular.ttf COPYONLY)
configure_file(${pinvale_font_bold_src} ${pinvale_gen}/assets/fonts/NotoSans-Bold.ttf COPYONLY)

# Built-in backgrounds
set(pinvale_backgrounds)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_backgrounds.cpp)
  add_executable(make_backgrounds tools/make_backgrounds.cpp)
  target_link_libraries(make_backgrounds PRIVATE Qt6::Gui)
  foreach(i 0 1 2 3 4)
    list(APPEND pinvale_backgrounds ${pinvale_gen}/assets/bg/${i}.jpg)
  endforeach()
  add_custom_command(OUTPUT ${pinvale_backgrounds}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pinvale_gen}/assets/bg
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_backgrounds> ${pinvale_gen}/assets/bg
    DEPENDS make_backgrounds
    COMMENT "Painting the built-in backgrounds")
endif()

# Stored uncompressed: the fonts go to the font database as the program's own
# bytes (a compressed face would be unpacked onto the heap for the whole run),
# and JPEGs do not compress anyway.
qt_add_resources(pinvale_core "pinvale_generated_assets"
  PREFIX "/"
  BASE ${pinvale_gen}
  OPTIONS --no-compress
  FILES ${pinvale_gen}/assets/fonts/NotoSans-Regular.ttf ${pinvale_gen}/assets/fonts/NotoSans-Bold.ttf ${pinvale_backgrounds})

file(GLOB pinvale_icons CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/assets/icons/*.svg)
if(pinvale_icons)
  qt_add_resources(pinvale_ui "pinvale_icons"
    PREFIX "/"
    BASE ${CMAKE_CURRENT_SOURCE_DIR}/src
    FILES ${pinvale_icons})
endif()
