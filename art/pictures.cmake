# The pictures of the game. Every `pictures/<folder>/<name>.svg` becomes
# `assets/<folder>/<name>.webp` under the asset root, at the size its root element states; an
# enemy's head-and-shoulders crop `pictures/enemies/<name>.button.svg` becomes
# `assets/enemies/button/<name>.webp`. The game icon and the interface font are laid out beside
# them. Each picture is its own build step, so only what changed is rendered again, and the
# tools take no time stamps or random seeds, so two clean builds give the same bytes.

find_program(MURKHOLM_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(MURKHOLM_CWEBP cwebp REQUIRED)

set(picture_sources ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
set(picture_assets ${MURKHOLM_ASSET_ROOT}/assets)
# The PNG that rsvg-convert makes is only a step on the way to WebP; it stays out of the assets.
set(picture_scratch ${CMAKE_CURRENT_BINARY_DIR}/pictures)

set(picture_outputs)
# Pairs of asset path and file for the contact sheet, in the order the sources sort.
set(contact_sheet_args)

# Renders SOURCE into the WebP OUTPUT; any further arguments are files the SVG links to.
function(murkholm_add_picture source output)
  file(RELATIVE_PATH scratch_name ${picture_sources} ${source})
  set(scratch ${picture_scratch}/${scratch_name}.png)
  get_filename_component(output_dir ${output} DIRECTORY)
  get_filename_component(scratch_dir ${scratch} DIRECTORY)
  file(RELATIVE_PATH asset_path ${MURKHOLM_ASSET_ROOT} ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir} ${scratch_dir}
    COMMAND ${MURKHOLM_RSVG_CONVERT} -o ${scratch} ${source}
    COMMAND ${MURKHOLM_CWEBP} -q 85 -sharp_yuv -quiet ${scratch} -o ${output}
    DEPENDS ${source} ${ARGN}
    COMMENT "Picture ${asset_path}"
    VERBATIM)
  set(picture_outputs ${picture_outputs} ${output} PARENT_SCOPE)
  set(contact_sheet_args ${contact_sheet_args} -label ${asset_path} ${output} PARENT_SCOPE)
endfunction()

# The window and launcher icon: a PNG at each size a desktop asks for, and the SVG itself for
# those that scale it.
function(murkholm_add_icon source)
  get_filename_component(name ${source} NAME_WE)
  set(icon_dir ${picture_assets}/icon)
  set(svg_copy ${icon_dir}/${name}.svg)
  add_custom_command(OUTPUT ${svg_copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${svg_copy}
    DEPENDS ${source}
    COMMENT "Icon assets/icon/${name}.svg"
    VERBATIM)
  set(outputs ${svg_copy})
  set(sheet)
  foreach(size 48 64 128 256)
    set(png ${icon_dir}/${name}-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
      COMMAND ${MURKHOLM_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${source}
      DEPENDS ${source}
      COMMENT "Icon assets/icon/${name}-${size}.png"
      VERBATIM)
    list(APPEND outputs ${png})
    list(APPEND sheet -label assets/icon/${name}-${size}.png ${png})
  endforeach()
  set(picture_outputs ${picture_outputs} ${outputs} PARENT_SCOPE)
  set(contact_sheet_args ${contact_sheet_args} ${sheet} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE picture_svgs CONFIGURE_DEPENDS ${picture_sources}/*.svg)
list(SORT picture_svgs)
foreach(svg ${picture_svgs})
  file(RELATIVE_PATH relative ${picture_sources} ${svg})
  get_filename_component(folder ${relative} DIRECTORY)
  get_filename_component(file_name ${relative} NAME)
  string(REGEX REPLACE "\\.svg$" "" name ${file_name})
  if(folder STREQUAL "icon")
    murkholm_add_icon(${svg})
  elseif(name MATCHES "^(.+)\\.button$")
    set(figure ${picture_sources}/${folder}/${CMAKE_MATCH_1}.svg)
    if(NOT EXISTS ${figure})
      message(FATAL_ERROR "${relative} crops ${CMAKE_MATCH_1}.svg, which is not beside it")
    endif()
    murkholm_add_picture(${svg} ${picture_assets}/${folder}/button/${CMAKE_MATCH_1}.webp
                         ${figure})
  elseif(name MATCHES "\\.")
    message(FATAL_ERROR "${relative}: a picture's name has no dots but for the .button of a crop")
  else()
    murkholm_add_picture(${svg} ${picture_assets}/${folder}/${name}.webp)
  endif()
endforeach()

# The interface font (EB Garamond, SIL Open Font License, from Debian's fonts-ebgaramond).
set(MURKHOLM_FONT_DIR /usr/share/fonts/opentype/ebgaramond CACHE PATH
    "Folder holding EBGaramond12-Regular.otf and EBGaramond12-Bold.otf")
foreach(weight Regular Bold)
  set(font_source ${MURKHOLM_FONT_DIR}/EBGaramond12-${weight}.otf)
  if(NOT EXISTS ${font_source})
    message(FATAL_ERROR "${font_source} is missing: install fonts-ebgaramond")
  endif()
  set(font_output ${picture_assets}/fonts/EBGaramond-${weight}.otf)
  add_custom_command(OUTPUT ${font_output}
    COMMAND ${CMAKE_COMMAND} -E copy ${font_source} ${font_output}
    DEPENDS ${font_source}
    COMMENT "Font assets/fonts/EBGaramond-${weight}.otf"
    VERBATIM)
  list(APPEND picture_outputs ${font_output})
endforeach()

add_custom_target(pictures DEPENDS ${picture_outputs})

# One sheet of every picture, each labelled with its asset path, to look the whole set over.
find_program(MURKHOLM_MONTAGE montage)
if(MURKHOLM_MONTAGE)
  set(contact_sheet ${CMAKE_BINARY_DIR}/contact-sheet.png)
  add_custom_command(OUTPUT ${contact_sheet}
    COMMAND ${MURKHOLM_MONTAGE} -background "#202020" -fill "#e8e0d0"
            -font ${MURKHOLM_FONT_DIR}/EBGaramond12-Regular.otf -pointsize 13 -depth 8
            -geometry 256x256+8+8 -tile 8x ${contact_sheet_args} ${contact_sheet}
    DEPENDS ${picture_outputs}
    COMMENT "Contact sheet of the pictures"
    VERBATIM)
  add_custom_target(contact-sheet DEPENDS ${contact_sheet})
endif()

if(MURKHOLM_WITH_TESTS)
  include(GoogleTest)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MURKHOLM_WEBP REQUIRED IMPORTED_TARGET libwebp)
  add_executable(pictures_test ${PROJECT_SOURCE_DIR}/tests/assets/pictures_test.cpp)
  target_link_libraries(pictures_test PRIVATE murkholm_warnings PkgConfig::MURKHOLM_WEBP
                        GTest::gtest_main)
  target_compile_definitions(pictures_test PRIVATE
    MURKHOLM_ASSET_ROOT="${MURKHOLM_ASSET_ROOT}")
  # The checks read what the pictures target made, so building them builds the pictures.
  add_dependencies(pictures_test pictures)
  gtest_discover_tests(pictures_test DISCOVERY_TIMEOUT 30)
endif()
