# 64-bit ARM (a phone's arm64-v8a): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(YOMISE_TRIPLET aarch64-linux-gnu)
set(YOMISE_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/CrossMultiarch.cmake)
