# Warnings are errors for the project's own code; third-party headers are included as system headers.
add_library(lumiro_warnings INTERFACE)
target_compile_options(lumiro_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference
    -Wno-missing-field-initializers)
