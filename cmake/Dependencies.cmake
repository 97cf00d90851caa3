# The outside libraries, all linked statically. scripts/lib/dependencies.sh builds them; any other
# prefix in CMAKE_PREFIX_PATH that holds them serves as well.

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)
find_package(XercesC REQUIRED)
find_package(XalanC REQUIRED)

# CMake's find modules know nothing of what a static library needs in turn.
target_link_libraries(TIFF::TIFF INTERFACE JPEG::JPEG ZLIB::ZLIB)
find_library(XALAN_MESSAGES_LIBRARY xalanMsg REQUIRED)
target_link_libraries(XalanC::XalanC INTERFACE ${XALAN_MESSAGES_LIBRARY})
