# Project code compiles with every warning on, as errors when BOOMTOWN_WERROR is on
# (the test command's presets); third-party headers come in as system includes through
# their imported targets and stay quiet.
add_library(boomtown_warnings INTERFACE)
target_compile_options(boomtown_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(BOOMTOWN_WERROR)
  target_compile_options(boomtown_warnings INTERFACE -Werror)
endif()
