# pugixml for the NDK build: put src/pugixml.cpp, pugixml.hpp and
# pugiconfig.hpp of the release the desktop build links here.
LOCAL_PATH := $(call my-dir)
include $(CLEAR_VARS)
LOCAL_MODULE := pugixml
LOCAL_SRC_FILES := pugixml.cpp
LOCAL_EXPORT_C_INCLUDES := $(LOCAL_PATH)
include $(BUILD_STATIC_LIBRARY)
