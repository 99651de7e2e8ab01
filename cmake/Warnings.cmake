# Project code compiles with warnings as errors; third-party headers come in as
# system includes through their imported targets and stay quiet.
add_library(boomtown_warnings INTERFACE)
target_compile_options(boomtown_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
