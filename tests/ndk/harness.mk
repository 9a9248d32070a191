# Reads android/jni/Android.mk as ndk-build would, without an NDK, and prints
# each module it defines: "module NAME", "flags FLAGS", and "source PATH"
# for each of its sources (relative to the module's folder).
#   make -s -f tests/ndk/harness.mk ANDROID_MK=android/jni/Android.mk
HARNESS_DIR := $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))
my-dir = $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))
CLEAR_VARS := $(HARNESS_DIR)/clear-vars.mk
BUILD_STATIC_LIBRARY := $(HARNESS_DIR)/module.mk
BUILD_SHARED_LIBRARY := $(HARNESS_DIR)/module.mk
import-add-path =
import-module =
include $(ANDROID_MK)
all: ;
