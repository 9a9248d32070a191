# 32-bit ARM, hard float (a phone's armeabi-v7a): 32-bit long and pointers,
# unsigned char, 32-bit time_t in Debian's C library.
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
set(CMAKE_SYSTEM_PROCESSOR arm)
set(YOMISE_TRIPLET arm-linux-gnueabihf)
set(YOMISE_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/CrossMultiarch.cmake)
