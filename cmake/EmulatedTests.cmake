# A cross build's tests start the yomise executable as a child (the replay,
# the monkey, the kill test). Without binfmt_misc the kernel cannot run the
# target's binary itself, so the tests are handed a folder whose `yomise`
# runs the real one under the emulator; exec keeps the child's pid the
# emulator's, so the signals the tests send reach the game.
set(_yomise_wrapper_dir "${CMAKE_BINARY_DIR}/emulated")
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " _yomise_emulator)
file(GENERATE OUTPUT "${_yomise_wrapper_dir}/yomise"
  CONTENT "#!/bin/sh\nexec ${_yomise_emulator} '$<TARGET_FILE:yomise>' \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(YOMISE_TEST_BIN "${_yomise_wrapper_dir}")
