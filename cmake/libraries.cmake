find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(graphics REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(text REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(pictures REQUIRED IMPORTED_TARGET libjpeg libpng libwebp)
pkg_check_modules(media REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample libswscale)
pkg_check_modules(transfer REQUIRED IMPORTED_TARGET libcurl libcrypto libzip zlib)
pkg_check_modules(web REQUIRED IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)
pkg_check_modules(serving REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 shapelib)

# OpenCV ships no pkg-config file here. Only the parts the AR kit uses; never videoio, which
# costs about 180 ms at start.
find_path(opencv_include opencv2/core.hpp PATHS /usr/include/opencv4 REQUIRED)
add_library(opencv INTERFACE)
target_include_directories(opencv SYSTEM INTERFACE ${opencv_include})
foreach(part core imgproc features2d flann calib3d video)
  find_library(opencv_${part} opencv_${part} REQUIRED)
  target_link_libraries(opencv INTERFACE ${opencv_${part}})
endforeach()

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::graphics PkgConfig::text
                      PkgConfig::pictures PkgConfig::media PkgConfig::transfer PkgConfig::web
                      opencv ${CMAKE_DL_LIBS} Threads::Threads)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE SQLiteCpp PkgConfig::serving Threads::Threads)

add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE PkgConfig::text PkgConfig::pictures PkgConfig::baking
                      PkgConfig::transfer Threads::Threads)
