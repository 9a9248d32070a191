# Shared by the toolchain files: Debian's cross compiler for YOMISE_TRIPLET,
# the target's libraries from the host's multiarch folders, and qemu-user to
# run what the build makes (the tests, the executable).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${YOMISE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${YOMISE_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${YOMISE_TRIPLET})

# pkg-config reads only the target's .pc files; the host's would hand over
# x86-64 libraries.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${YOMISE_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Programs (javac, python) are the host's; libraries and packages the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)

# With multiarch the target's loader and libraries sit in the host's root,
# where qemu-user looks for them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${YOMISE_QEMU})

# No JVM for the target here: the desktop executable runs with --host none.
set(YOMISE_DESKTOP_JVM OFF)
