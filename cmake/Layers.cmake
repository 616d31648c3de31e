# add_layer(<name> <folder> [USES <target>...] [USES_UNSEEN <target>...]) makes a library of the sources in one folder.
#
# A layer can include only its own folder and those of the layers that it uses: each has an include directory of
# its own, holding nothing but a link to that folder. So an include that points the wrong way fails the build.
# What a layer uses unseen, the layers above it cannot include.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;USES_UNSEEN")
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(includes "${PROJECT_BINARY_DIR}/include/${name}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${includes}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${includes}/${folder}" SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${includes}")
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_USES_UNSEEN})
endfunction()

# add_suite(<name> <folder> [USES <target>...]) makes one test program of the sources in tests/<folder>.
function(add_suite name folder)
    cmake_parse_arguments(PARSE_ARGV 2 suite "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${suite_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
