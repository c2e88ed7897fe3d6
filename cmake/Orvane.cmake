find_package(GTest REQUIRED)
include(GoogleTest)
include(CheckCXXCompilerFlag)

# Calls inside a shared library bind to the library's own functions (and may be inlined)
# instead of going through the symbol table; nothing of ours is meant to be interposed.
check_cxx_compiler_flag(-fno-semantic-interposition ORVANE_HAS_NO_SEMANTIC_INTERPOSITION)

# The Qt and standard headers nearly every file of a control library or its tests includes.
set(ORVANE_QT_PCH <QWidget> <QPainter> <QString> <QTimer> <functional> <memory> <string> <vector>)
# clang records in a precompiled header the times of the headers it holds, so the header
# differs in every fresh clone, even one in the same folder, and ccache misses every compile
# that uses it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# orvane_library(<name> [CONTROL] [DEPENDS <targets...>])
# A deliverable: src/*.cpp into one shared library, headers under include/.
# CONTROL: a library that shows itself (the forms layer, control libraries, programs); only
# these may link Qt, so the class libraries, benchmarks and fuzz targets run headless. It is
# the one statement that a folder needs Qt: CONTROL finds Qt Widgets and Test and turns moc on
# for the folder, and with -DORVANE_QT=OFF it ends the folder's CMakeLists right there (a
# macro, so its return() leaves the calling file): call it before anything else that needs Qt.
macro(orvane_library name)
  set(_orvane_library_args ${ARGN})
  if("CONTROL" IN_LIST _orvane_library_args)
    if(NOT ORVANE_QT)
      return()
    endif()
    set(CMAKE_AUTOMOC ON)
    find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  endif()
  orvane_library_target(${name} ${ARGN})
endmacro()

# The target of orvane_library.
function(orvane_library_target name)
  cmake_parse_arguments(ARG "CONTROL" "" "DEPENDS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${name})
  if(ARG_CONTROL)
    set_property(GLOBAL APPEND PROPERTY ORVANE_CONTROL_LIBRARIES ${name})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  # Headers are listed too, so Qt's moc finds the Q_OBJECT classes declared in them.
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  add_library(${name} SHARED ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(ORVANE_HAS_NO_SEMANTIC_INTERPOSITION)
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  endif()
  if(ARG_CONTROL)
    # Three quarters of compiling a small control is parsing the Qt headers: parse them once.
    target_precompile_headers(${name} PRIVATE ${ORVANE_QT_PCH})
  endif()
endfunction()

# orvane_tests(<name> [QT] [GOLDEN] [CARD_FACES] [PRIVATE_SRC [<folders...>]] [DEPENDS <targets...>])
# The tests of a deliverable, tests/*.cpp, as GoogleTest executables registered with ctest.
# QT (a control library): every test goes into <name>_tests on the shared headless test
# main of the forms layer, which makes the QApplication and installs the Qt services.
# Otherwise (a class library) they go into <name>_tests on the rt test main, so they run
# headless as the library does; only the files named tests/qt_*.cpp, which try the library
# on the Qt services or on real forms, go into <name>_qt_tests on the forms test main, and
# only when ORVANE_QT is on.
# The control test kit (designtest.h, testfaces.h of the forms test main) takes from here:
#   GOLDEN      the committed design dumps in tests/golden (ORVANE_GOLDEN_DIR);
#   CARD_FACES  the face sets the build draws (ORVANE_CARD_FACES), drawn before the tests;
#   PRIVATE_SRC the library's own src/ (or the folders given, relative to this one) on the
#               tests' include path, for tests of a part that is private to the library.
function(orvane_tests name)
  cmake_parse_arguments(ARG "QT;GOLDEN;CARD_FACES" "" "DEPENDS;PRIVATE_SRC" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  set(targets)
  if(ARG_QT)
    orvane_test_executable(${name}_tests forms_testmain ${name} ${ARG_DEPENDS} SOURCES ${srcs})
    list(APPEND targets ${name}_tests)
  else()
    set(qt_srcs ${srcs})
    list(FILTER qt_srcs INCLUDE REGEX "/tests/qt_[^/]*\\.cpp$")
    list(FILTER srcs EXCLUDE REGEX "/tests/qt_[^/]*\\.cpp$")
    if(srcs)
      orvane_test_executable(${name}_tests rt_testmain ${name} ${ARG_DEPENDS} SOURCES ${srcs})
      list(APPEND targets ${name}_tests)
    endif()
    if(qt_srcs AND ORVANE_QT)
      orvane_test_executable(${name}_qt_tests forms_testmain ${name} ${ARG_DEPENDS} SOURCES ${qt_srcs})
      list(APPEND targets ${name}_qt_tests)
    endif()
  endif()
  set(private_src)
  if("PRIVATE_SRC" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    set(private_src ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  foreach(dir IN LISTS ARG_PRIVATE_SRC)
    list(APPEND private_src ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  foreach(target IN LISTS targets)
    if(ARG_GOLDEN)
      target_compile_definitions(${target} PRIVATE ORVANE_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/golden")
    endif()
    if(ARG_CARD_FACES AND ORVANE_QT)
      target_compile_definitions(${target} PRIVATE ORVANE_CARD_FACES="${CMAKE_BINARY_DIR}/cardfaces")
      add_dependencies(${target} card_faces)
    endif()
    if(private_src)
      target_include_directories(${target} PRIVATE ${private_src})
    endif()
  endforeach()
endfunction()

# The one folder of the build where tests save their pictures; the forms test support is
# built with it, so a test run by ctest or by hand saves there.
set(ORVANE_SCREENSHOTS ${CMAKE_BINARY_DIR}/artifacts/screenshots)

# One test executable of orvane_tests: <main> is rt_testmain or forms_testmain.
function(orvane_test_executable target main)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_UNPARSED_ARGUMENTS} ${main} GTest::gtest GTest::gmock)
  # Every test file starts with gtest: parse it once per test program (and the Qt headers
  # with it for the programs on the forms test main).
  if(main STREQUAL "forms_testmain")
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${ORVANE_QT_PCH})
  else()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # A test that waits on a box nobody answers fails in minutes, not at the run's limit.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180
    DISCOVERY_TIMEOUT 60)
endfunction()

# Fails the configure when a class library links Qt, directly or through what it links.
function(orvane_check_qt_free)
  get_property(libs GLOBAL PROPERTY ORVANE_LIBRARIES)
  get_property(controls GLOBAL PROPERTY ORVANE_CONTROL_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib IN_LIST controls)
      continue()
    endif()
    set(pending ${lib})
    set(seen "")
    while(pending)
      list(POP_FRONT pending dep)
      if(dep IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${dep})
      if(dep MATCHES "^Qt[0-9]*::" OR (dep IN_LIST controls))
        message(FATAL_ERROR "${lib} is a class library but links ${dep}: only CONTROL libraries may link Qt")
      endif()
      if(TARGET ${dep})
        get_target_property(links ${dep} LINK_LIBRARIES)
        if(links)
          list(APPEND pending ${links})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()
