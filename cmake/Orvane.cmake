find_package(GTest REQUIRED)
include(GoogleTest)

# orvane_library(<name> [DEPENDS <targets...>])
# A deliverable: src/*.cpp into one shared library, headers under include/.
function(orvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  # Headers are listed too, so Qt's moc finds the Q_OBJECT classes declared in them.
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  add_library(${name} SHARED ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# orvane_tests(<name> [DEPENDS <targets...>] [QT])
# tests/*.cpp of a deliverable into one GoogleTest executable <name>_tests.
# QT: the shared headless test main of the forms layer makes the QApplication.
function(orvane_tests name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  add_executable(${name}_tests ${srcs})
  if(ARG_QT)
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_DEPENDS} forms_testmain GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_DEPENDS} rt_testmain GTest::gtest GTest::gmock)
  endif()
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANE_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts"
    DISCOVERY_TIMEOUT 60)
endfunction()
