add_custom_target(sounds)
