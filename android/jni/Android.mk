# The game core for the NDK: libyomise_game.so, which the host activity
# loads, over the engine layer as a static module. Both take their sources
# and flags from the desktop build's own lists, so a phone gets the code that
# the x86-64, arm64 and armhf builds test: the engine the files that
# engine/CMakeLists.txt names, the game the files that each
# Classes/<folder>/CMakeLists.txt names, the flags cmake/core-flags.txt.
# tests/ndk checks that this file resolves to what CMake builds.
LOCAL_PATH := $(call my-dir)
YOMISE_ROOT := $(LOCAL_PATH)/../..
YOMISE_GAME_DIRS := state scene actors ui util platform ad
YOMISE_FLAGS := -std=c++17 $(strip $(file <$(YOMISE_ROOT)/cmake/core-flags.txt))
YOMISE_SDL := SDL2 SDL2_image SDL2_ttf SDL2_mixer

# The words of $(1)/CMakeLists.txt that name a source file, relative to this
# folder as LOCAL_SRC_FILES wants them.
yomise-listed = $(addprefix ../../$(1)/,$(filter %.cpp,$(file <$(YOMISE_ROOT)/$(1)/CMakeLists.txt)))

include $(CLEAR_VARS)
LOCAL_MODULE := eng_static
LOCAL_SRC_FILES := $(call yomise-listed,engine)
LOCAL_C_INCLUDES := $(YOMISE_ROOT)/engine/include $(YOMISE_ROOT)/engine/src
LOCAL_EXPORT_C_INCLUDES := $(YOMISE_ROOT)/engine/include
LOCAL_CPPFLAGS := $(YOMISE_FLAGS)
LOCAL_STATIC_LIBRARIES := sqlite3 pugixml
LOCAL_SHARED_LIBRARIES := $(YOMISE_SDL)
LOCAL_EXPORT_LDLIBS := -llog -landroid
include $(BUILD_STATIC_LIBRARY)

include $(CLEAR_VARS)
LOCAL_MODULE := yomise_game
LOCAL_SRC_FILES := main.cpp $(foreach d,$(YOMISE_GAME_DIRS),$(call yomise-listed,Classes/$(d)))
LOCAL_C_INCLUDES := $(YOMISE_ROOT)/Classes
LOCAL_CPPFLAGS := $(YOMISE_FLAGS)
LOCAL_STATIC_LIBRARIES := eng_static
LOCAL_SHARED_LIBRARIES := $(YOMISE_SDL)
include $(BUILD_SHARED_LIBRARY)

# SDL2 and its companions from their own source releases (each has an
# Android.mk), SQLite and pugixml from android/modules; see the README.
$(call import-add-path,$(YOMISE_ROOT)/android/modules)
$(call import-module,SDL2)
$(call import-module,SDL2_image)
$(call import-module,SDL2_ttf)
$(call import-module,SDL2_mixer)
$(call import-module,sqlite3)
$(call import-module,pugixml)
