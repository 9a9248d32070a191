# 32-bit ARM, hard float (a phone's armeabi-v7a): 32-bit long and pointers,
# unsigned char, 32-bit time_t in Debian's C library.
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
set(CMAKE_SYSTEM_PROCESSOR arm)
set(YOMISE_TRIPLET arm-linux-gnueabihf)
# llvmpipe's code for 32-bit ARM samples textures as black under qemu-arm
# (softpipe, the same Mesa without its code generator, draws them right),
# so the emulated programs get softpipe.
set(YOMISE_QEMU qemu-arm -E GALLIUM_DRIVER=softpipe)
include(${CMAKE_CURRENT_LIST_DIR}/CrossMultiarch.cmake)
