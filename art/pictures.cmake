add_custom_target(pictures)
