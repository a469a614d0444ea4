add_library(yr_warnings INTERFACE)
target_compile_options(yr_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(YOLKRISE_WERROR)
  # A precompiled header the compiler cannot use only costs time (it reads the headers
  # themselves): that stays a warning.
  target_compile_options(yr_warnings INTERFACE -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-error=invalid-pch>)
endif()

if(YOLKRISE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
