# Warnings for every target of the project, and the optional sanitizers.
add_library(lingxu_options INTERFACE)
target_compile_options(lingxu_options INTERFACE -Wall -Wextra -pedantic)
if(LINGXU_WERROR)
  target_compile_options(lingxu_options INTERFACE -Werror)
endif()
if(LINGXU_SANITIZE)
  target_compile_options(lingxu_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(lingxu_options INTERFACE -fsanitize=address,undefined)
endif()
