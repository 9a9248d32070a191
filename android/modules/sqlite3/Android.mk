# SQLite for the NDK build: put the amalgamation's sqlite3.c and sqlite3.h
# of the release the desktop build links (Debian's libsqlite3-dev) here.
LOCAL_PATH := $(call my-dir)
include $(CLEAR_VARS)
LOCAL_MODULE := sqlite3
LOCAL_SRC_FILES := sqlite3.c
LOCAL_EXPORT_C_INCLUDES := $(LOCAL_PATH)
include $(BUILD_STATIC_LIBRARY)
