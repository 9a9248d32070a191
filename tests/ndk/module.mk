$(info module $(LOCAL_MODULE))
$(info flags $(strip $(LOCAL_CFLAGS) $(LOCAL_CPPFLAGS)))
$(foreach s,$(LOCAL_SRC_FILES),$(info source $(s)))
