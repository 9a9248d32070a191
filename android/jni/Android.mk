# The game core for the NDK: libyomise_game.so, loaded by the host activity.
# The engine layer is a static module of its own (engine/Android.mk in the
# import path); SDL2 and its image, font and mixer companions come prebuilt.
LOCAL_PATH := $(call my-dir)

include $(CLEAR_VARS)
LOCAL_MODULE := yomise_game
GAME_ROOT := $(LOCAL_PATH)/../..

GAME_DIRS := state scene actors ui util debug sim ad platform
LOCAL_SRC_FILES := main.cpp \
    $(foreach d,$(GAME_DIRS),$(patsubst $(LOCAL_PATH)/%,%,$(wildcard $(GAME_ROOT)/Classes/$(d)/*.cpp)))

LOCAL_C_INCLUDES := $(GAME_ROOT)/Classes $(GAME_ROOT)/engine/include
LOCAL_CPPFLAGS := -std=c++17 -Wall -Wextra
LOCAL_STATIC_LIBRARIES := eng_static
LOCAL_LDLIBS := -llog -landroid

include $(BUILD_SHARED_LIBRARY)

$(call import-module,engine)
