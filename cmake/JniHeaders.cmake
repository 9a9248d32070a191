# The JNI headers without a JVM to link: those of the host's JDK (the one
# that compiles the Java host classes). Its jni_md.h for Linux fits every
# processor (jlong follows _LP64), so a cross build can use it.
get_filename_component(_yomise_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(_yomise_jdk "${_yomise_javac}/../.." ABSOLUTE)
find_path(JNI_INCLUDE_DIR jni.h PATHS "${_yomise_jdk}/include" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(JNI_INCLUDE_DIRS "${JNI_INCLUDE_DIR}" "${JNI_INCLUDE_DIR}/linux")
set(JNI_LIBRARIES "")
