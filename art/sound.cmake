# The sounds of the game. Every score `sound/sounds/<name>.score` is rendered by the
# synthesiser and encoded to `assets/audio/<name>.ogg` under the asset root.
# Each sound is its own build step that depends on the synthesiser and on the files its score
# reads, so only what changed is made again; the synthesiser draws from fixed seeds and the
# encoder gets a fixed stream serial per file, so two clean builds give the same bytes.

set(sound_dir ${CMAKE_CURRENT_SOURCE_DIR}/sound)
set(synth_dir ${sound_dir}/synth)

add_library(murkholm_synth STATIC
  ${synth_dir}/audio.cpp
  ${synth_dir}/echo.cpp
  ${synth_dir}/envelope.cpp
  ${synth_dir}/filter.cpp
  ${synth_dir}/levels.cpp
  ${synth_dir}/loop.cpp
  ${synth_dir}/loudness.cpp
  ${synth_dir}/master.cpp
  ${synth_dir}/mixdown.cpp
  ${synth_dir}/noise.cpp
  ${synth_dir}/ogg_vorbis.cpp
  ${synth_dir}/oscillator.cpp
  ${synth_dir}/reverb.cpp
  ${synth_dir}/score_reader.cpp
  ${synth_dir}/voice.cpp)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MURKHOLM_VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(MURKHOLM_VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_include_directories(murkholm_synth PUBLIC ${synth_dir})
target_link_libraries(murkholm_synth PUBLIC murkholm_warnings PRIVATE PkgConfig::MURKHOLM_VORBISENC)
# The music renders minutes of voices; even a sanitised build optimises it to stay quick.
target_compile_options(murkholm_synth PUBLIC -O2)

add_executable(murkholm-synth ${synth_dir}/synth_main.cpp)
target_link_libraries(murkholm-synth PRIVATE murkholm_synth)

add_executable(murkholm-listening-list ${synth_dir}/listening_list_main.cpp)
target_link_libraries(murkholm-listening-list PRIVATE murkholm_synth PkgConfig::MURKHOLM_VORBISFILE)

set(audio_dir ${MURKHOLM_ASSET_ROOT}/assets/audio)
set(sound_scratch ${CMAKE_CURRENT_BINARY_DIR}/sound)
file(GLOB sound_scores CONFIGURE_DEPENDS ${sound_dir}/sounds/*.score)
list(SORT sound_scores)
set(sound_outputs)
foreach(score ${sound_scores})
  get_filename_component(name ${score} NAME_WE)
  set(ogg ${audio_dir}/${name}.ogg)
  # A stream serial of the name's own, so that adding a sound changes no other file.
  string(MD5 name_hash ${name})
  string(SUBSTRING ${name_hash} 0 7 serial_hex)
  math(EXPR serial "0x${serial_hex}")
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${audio_dir} ${sound_scratch}
    COMMAND murkholm-synth ${score} ${ogg} ${serial} ${sound_scratch}/${name}.d ${ogg}
    DEPENDS murkholm-synth ${score}
    DEPFILE ${sound_scratch}/${name}.d
    COMMENT "Sound assets/audio/${name}.ogg"
    VERBATIM)
  list(APPEND sound_outputs ${ogg})
endforeach()

add_custom_target(sounds DEPENDS ${sound_outputs})

# The length, peak and RMS of every sound as the game decodes it, to review them together.
set(listening_list ${CMAKE_BINARY_DIR}/listening-list.txt)
add_custom_command(OUTPUT ${listening_list}
  COMMAND murkholm-listening-list ${listening_list} ${sound_outputs}
  DEPENDS murkholm-listening-list ${sound_outputs}
  COMMENT "Listening list of the sounds"
  VERBATIM)
add_custom_target(listening-list DEPENDS ${listening_list})

if(MURKHOLM_WITH_TESTS)
  include(GoogleTest)
  add_executable(sounds_test ${PROJECT_SOURCE_DIR}/tests/assets/sounds_test.cpp)
  target_link_libraries(sounds_test PRIVATE murkholm_warnings murkholm_synth
                        PkgConfig::MURKHOLM_VORBISFILE GTest::gtest_main)
  target_compile_definitions(sounds_test PRIVATE MURKHOLM_ASSET_ROOT="${MURKHOLM_ASSET_ROOT}")
  # The checks read what the sounds target made, so building them builds the sounds.
  add_dependencies(sounds_test sounds)
  gtest_discover_tests(sounds_test DISCOVERY_TIMEOUT 30)
endif()
